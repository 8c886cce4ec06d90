/*
 * Declares the page of level rewards, whose rows are filled from the table and the player's state
 * and claimed by level.
 */
#pragma once

#include "app/csv/rows/LevelRewardsRow.h"
#include "app/face/Request.h"
#include "app/module/welfare/WelfarePage.h"
#include "app/protobuf/config/Reward.pb.h"

namespace korvane {

/// The level rewards: a row for each level that gives one.
class LevelPage : public WelfarePage {
public:
    LevelPage(Ref<WelfareLayer> frame, Ref<Node> panel);

    void open() override;

private:
    void showLevelRewards();
    void fillLevelRow(Widget& row, const LevelRewardsRow& reward, int place);
    void onLevelRewardClick(int level, Ref<Widget> button);
    void onLevelRewardResp(const ConfigMsg_pb::MissionRewardList& rewards, const int& level);

    Ref<RecordView<LevelRewardsRow>> level_list;
    // Monotonic time at which the page last opened; each row's icons count their delay from it.
    double level_icons_from = 0;
    Request<ConfigMsg_pb::MissionRewardList, int> level_claim;
};

}  // namespace korvane
