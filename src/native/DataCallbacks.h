#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace korvane {

/// What the native part asks the client about texts, tables and the player. A miss gives 0, "" or false.
class DataCallbacks {
public:
    struct DisplayText {
        std::string text;
        double font_scale = 1;
    };
    struct TableSize {
        int rows = 0;
        int columns = 0;
    };
    using FieldValue = std::variant<std::int64_t, double, bool, std::string>;

    /// Row 0 of a table holds the column names and row 1 nothing. Columns count from 0.
    static constexpr int kFirstDataRow = 2;

    virtual ~DataCallbacks() = default;

    virtual DisplayText CppRightOrderStr(std::string_view text) = 0;
    /// With its placeholders unfilled.
    virtual std::string CppGetLang(std::string_view key) = 0;
    /// The text itself when it has no translation.
    virtual std::string CppGetUILang(std::string_view text) = 0;
    virtual std::string CppGetSoundFormat() = 0;
    virtual bool CppGetUseAnalyticsStatus() = 0;

    virtual TableSize CppCsvRowColCount(std::string_view table) = 0;
    virtual std::string CppCsvData(std::string_view table, int row, int column) = 0;

    /// `path` holds field names joined by ".". A flag that is not set counts as a miss.
    virtual FieldValue CppPlayerInfo(std::string_view path, bool as_text) = 0;
    virtual FieldValue CppPlayerFlag(std::string_view path, bool as_text) = 0;
    virtual int CppItemNum(int item_id) = 0;
    /// Three texts joined by "|".
    virtual std::string CppGetStarConditions(int enemy_team_id) = 0;

    virtual bool CppCheckGuideIsComplete(int guide_id) = 0;
    /// The status is 0 for not open, 1 for open and 2 for ended.
    virtual void CppSendGuideStatus(int guide_id, int status) = 0;
    virtual void CppSetApkReleased() = 0;
};

}  // namespace korvane
