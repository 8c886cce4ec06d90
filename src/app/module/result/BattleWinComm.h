#pragma once

#include <vector>

#include "app/helper/links/ResultArgs.h"
#include "app/module/result/StarScreen.h"

namespace korvane {

class ResultCard;

/// The victory of a story or elite stage. The latter begins with a card flip, which only reveals what is settled.
class BattleWinComm : public StarScreen {
public:
    explicit BattleWinComm(BattleWinCommArgs args);

private:
    using Reward = ConfigMsg_pb::MissionReward;

    static constexpr int kCards = 5;
    static constexpr int kUpperCards = 3;
    static constexpr double kPauseAfterCards = 2;

    static bool isWon(const Reward& entry);
    static Ref<Node> iconOf(const Reward& entry);

    void onBtnOK() override;
    void showCards();
    void deal(int number, const Reward& entry);
    void onItemEvt(ResultCard& card);
    void showCount();
    void endCards();
    void showResult();
    void showRewards();

    ResultRow cb_result;
    int pass_id;
    bool is_jingying;
    /// The won entries among the cards that are still to be revealed, from the back.
    std::vector<Reward> rewards;
    bool cards_ended = false;
};

}  // namespace korvane
