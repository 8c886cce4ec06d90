#pragma once

#include <string_view>

#include "app/helper/links/ResultArgs.h"
#include "app/module/result/StarScreen.h"

namespace korvane {

/// The victory of a nightmare stage, with stamps on its first-clear and three-star rewards.
class BattleWinDream : public StarScreen {
public:
    explicit BattleWinDream(const BattleWinDreamArgs& args);

private:
    static constexpr int kNotEarned = -1;
    static constexpr int kEarnedNow = 0;

    static bool isFirstTeamStage(int pass_id);

    void onEnter() override;
    void onBtnOK() override;
    void fillList(std::string_view name, const Rewards& rewards, int state);
    void stamp(std::string_view name, int state, double delay, double from_scale);

    bool offers_share;
};

}  // namespace korvane
