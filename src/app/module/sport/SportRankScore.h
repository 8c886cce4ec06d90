#pragma once

#include <utility>
#include <vector>

#include "app/component/RecordView.h"
#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/protobuf/logic/Mission.pb.h"
#include "engine/base/Scheduler.h"
#include "engine/widget/Panel.h"

namespace korvane {

/// The ladder's score milestones on a ladder of thresholds, each paid once when the player's points reach it. The
/// head row stands for no points at all. While open it follows the player's points and paid milestones.
class SportRankScore : public PopupLayer {
public:
    struct Step {
        int id = 0;
        int score = 0;
    };
    using Rows = RecordView<Step>;

    SportRankScore();

    /// The row whose threshold the points last reached, from 1 over the head row and the milestones in order.
    static int currentRow(const std::vector<Step>& steps, int score);
    /// Where the ladder comes to rest: a little above the current row, of `rows` and the head row.
    static double scrollPercent(int current, int rows);

protected:
    void onEnter() override;

private:
    /// What of the player's record the ladder was last built from: the points and the paid milestones' bits.
    using Drawn = std::pair<int, int>;

    void updateScore();
    void onRecordChanged();
    static Drawn drawnFrom();
    void fillRow(Widget& row, const Step& step, int place);
    void onBtnGet(int score);
    void onClaimResp(const ConfigMsg_pb::MissionRewardList& rewards);

    Ref<Panel> root;
    Ref<Rows> rows;
    std::vector<Step> steps;
    int current = 1;
    /// The marker has come in since the ladder was last built.
    bool marker_shown = false;
    Drawn drawn;
    Timer settle;
    Request<ConfigMsg_pb::MissionRewardList> claim;
};

}  // namespace korvane
