/*
 * Declares the lookups that the native part makes through `DataCallbacks`. The object holds no
 * state of its own, so each answer reflects the tables and records at the time of the call. A
 * player path names nested fields with dots, and `as_text` chooses between a typed value and its
 * text.
 */
#pragma once

#include "native/DataCallbacks.h"

namespace korvane {

/// Answers the native part from the text table, the design tables and the session's records.
class DataAnswers final : public DataCallbacks {
public:
    DisplayText CppRightOrderStr(std::string_view text) override;
    std::string CppGetLang(std::string_view key) override;
    std::string CppGetUILang(std::string_view text) override;
    std::string CppGetSoundFormat() override;
    bool CppGetUseAnalyticsStatus() override;
    TableSize CppCsvRowColCount(std::string_view table) override;
    std::string CppCsvData(std::string_view table, int row, int column) override;
    FieldValue CppPlayerInfo(std::string_view path, bool as_text) override;
    FieldValue CppPlayerFlag(std::string_view path, bool as_text) override;
    int CppItemNum(int item_id) override;
    std::string CppGetStarConditions(int enemy_team_id) override;
    bool CppCheckGuideIsComplete(int guide_id) override;
    void CppSendGuideStatus(int guide_id, int status) override;
    void CppSetApkReleased() override;
};

}  // namespace korvane
