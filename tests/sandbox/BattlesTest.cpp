/*
 * Plays single battles by request and checks what they cost, give and unlock. Starting a battle
 * yields a key, and a report carrying that key settles it; the helpers stack in that order, while
 * scores are read straight from the role. An account's state builds up during a test, so its steps
 * depend on the ones before.
 */
#include "tests/support/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

class BattleRules : public support::SandboxTest {
protected:
    Reply start(int stage) {
        TableStartSingleBattleReq wish;
        wish.set_team_id(stage);
        return request(TABLE_START_SINGLE_BATTLE, wish);
    }

    // Starts a battle and returns its report unsent, so a test can hold it back or send it twice.
    // The stars give both outcome and wave count: 0 reports a loss, 3 a win with done_wave 3.
    BattleSingleFinish fight(int stage, int stars) {
        BattleSingleFinish report;
        report.set_key(RESP<TableStartSingleBattleResp>(start(stage)).value().key());
        report.set_win(stars > 0);
        report.set_done_wave(stars);
        return report;
    }

    BattleResultRow win(int stage, int stars) {
        return ask<BattleResult>(TABLE_SINGLE_RESULT, fight(stage, stars)).result_rows().at(0);
    }

    MapBattleScore score(const char* account, int stage) {
        MapBattleScore record;
        sandbox.edit(account, [&](Role& role) { record = role.stage(stage); });
        return record;
    }
};

TEST_F(BattleRules, AWinCostsEnergyKeepsTheBestScoreAndOpensTheNextStage) {
    logIn("ann");
    EXPECT_EQ(start(1002).error, ERROR_PASS_NOT_OPEN);
    EXPECT_EQ(start(1).error, ERROR_NO_ENEMY_TEAM);
    // Read after the refused starts; the 12 energy and 10 diamonds below are sums over one loss
    // and two wins.
    const auto energy = sandbox.amountOwned("ann", REWARD_TYPE_ENERGY);
    const auto diamonds = sandbox.amountOwned("ann", REWARD_TYPE_POINT);
    EXPECT_FALSE(win(1001, 0).is_win());
    EXPECT_EQ(score("ann", 1002).score(), kStageLocked);

    // Far from a new level, which would bring energy of its own.
    sandbox.edit("ann", [](Role& role) { role.player().set_level(20); });
    EXPECT_TRUE(win(1001, 2).is_first_pass());
    const auto again = win(1001, 1);
    EXPECT_FALSE(again.is_first_pass());
    EXPECT_GT(again.unit_infos().list().at(0).add_exp(), 0);
    EXPECT_EQ(score("ann", 1001).score(), 2);
    // The second win brought one star, yet the two low bits earned with two stars stay set.
    EXPECT_EQ(score("ann", 1001).score_status(), 0b011);
    EXPECT_EQ(score("ann", 1002).score(), kStageOpen);
    EXPECT_EQ(sandbox.amountOwned("ann", REWARD_TYPE_ENERGY), energy - 12);
    EXPECT_EQ(sandbox.amountOwned("ann", REWARD_TYPE_POINT), diamonds + 10);

    sandbox.edit("ann", [](Role& role) { role.flags().set_energy(5); });
    EXPECT_EQ(start(1002).error, ERROR_ENERGY_NOT_ENOUGH);
}

TEST_F(BattleRules, TheRowTellsOfANewLevel) {
    logIn("ann");
    // One point short of the next level, so whatever experience the win brings crosses the line.
    sandbox.edit("ann", [](Role& role) { role.player().set_exp(role.player().next_exp() - 1); });
    const auto row = win(1001, 3);
    EXPECT_EQ(row.lv_before(), 1);
    EXPECT_EQ(row.lv_after(), 2);
    EXPECT_EQ(row.next_exp_after(), sandbox.account("ann").next_exp());
}

TEST_F(BattleRules, OnlyTheLatestBattleCanBeReportedAndItRewardsOnce) {
    logIn("veteran");
    const auto given_up = fight(1001, 3);
    request(TABLE_LEAVE_BATTLE);
    EXPECT_EQ(request(TABLE_SINGLE_RESULT, given_up).error, ERROR_BATTLE_VERIFY);

    const auto report = fight(1001, 3);
    // Another battle with its own key is running now, and the old key still does not fit.
    EXPECT_EQ(request(TABLE_SINGLE_RESULT, given_up).error, ERROR_BATTLE_VERIFY);
    const auto result = request(TABLE_SINGLE_RESULT, report);
    const auto money = sandbox.account("veteran").money();
    // A repeated report gets the first reply again instead of an error, so the money has to show
    // that nothing was paid twice.
    EXPECT_EQ(request(TABLE_SINGLE_RESULT, report), result);
    EXPECT_EQ(sandbox.account("veteran").money(), money);
    EXPECT_EQ(request(TABLE_REBORN).error, ERROR_BATTLE_VERIFY);
}

TEST_F(BattleRules, EliteStagesDealFiveCardsThreeTimesADay) {
    logIn("veteran");
    for (int run = 0; run < 3; ++run) {
        const auto cards = win(2006, 3).rewards();
        ASSERT_EQ(cards.list_size(), 5);
        EXPECT_EQ(cards.list(0).rate(), 1);
        EXPECT_EQ(cards.list(4).rate(), 0);
    }
    EXPECT_EQ(start(2006).error, ERROR_TODAY_TIMES_MAX);
}

TEST_F(BattleRules, ANightmareStageGivesEachOfItsTwoRewardsOnce) {
    logIn("veteran");
    // 0 marks a reward given by this run, 1 one already had, -1 one not yet earned. Two stars
    // bring the first reward (0, -1), three then bring the second (1, 0), and a repeat brings
    // neither (1, 1).
    for (const auto [stars, first, perfect] : {std::array{2, 0, -1}, {3, 1, 0}, {3, 1, 1}}) {
        const auto row = win(21011, stars);
        EXPECT_EQ(row.first_pass_reward(), first);
        EXPECT_EQ(row.three_star_reward(), perfect);
        EXPECT_EQ(row.first_rewards().list().empty(), first != 0);
        EXPECT_EQ(row.rewards().list().empty(), perfect != 0);
    }
}

}  // namespace
}  // namespace sandbox
