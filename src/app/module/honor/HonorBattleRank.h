#pragma once

#include <optional>

#include "app/csv/rows/Grade3v3Row.h"
#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/helper/links/HonorArgs.h"
#include "app/protobuf/logic/Arena.pb.h"

namespace korvane {

/// Two tabs: the reward of every grade, and the mode's top ten with the player's own place.
class HonorBattleRank : public PopupLayer {
public:
    explicit HonorBattleRank(HonorRankArgs args);

protected:
    void onEnter() override;
    void onPopClose() override { onBack(); }

private:
    void onBack();
    void onTabClick(int tab);
    void showRewards();
    /// The box of the player's own grade, drawn again when a write of the record moves the grade.
    void showOwnGrade();
    void showGradeRewards(const Grade3v3Row& grade);
    void onRankListResp(const LogicMsg_pb::TopTenMsg& reply);
    void showRankList(const LogicMsg_pb::TopTenMsg& reply);
    void createRankRow(Widget& row, int place, const LogicMsg_pb::TopTenSingleRcd& record) const;

    HonorRankArgs args;
    Ref<Panel> root;
    int current_tab = 1;
    /// The grade whose box was last drawn, so that a write that leaves the grade as it is makes no icons again.
    std::optional<int> drawn_grade;
    Request<LogicMsg_pb::TopTenMsg> list_request;
};

}  // namespace korvane
