#pragma once

#include "app/module/activity/ActivityPage.h"

namespace korvane {

/// The rewards of a ranking: by rank bands, with the power ranking's own prize, or the wheel's top ten by spins.
/// The server hands the rewards out; the button leads to the rankings or to the wheel.
class RankPage : public ActivityPage {
public:
    RankPage(Ref<ActivityLayer> hub, std::string key);

private:
    void showPowerPrize();
    void showBands();
    void showTopTen();
    void fillRewards(Widget& row, const ConfigMsg_pb::MissionRewardList& rewards);
    static void showRank(Widget& row, int from, int to);
    void btnRankGo();

    int is_name = 0;
};

}  // namespace korvane
