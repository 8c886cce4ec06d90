/*
 * Checks missions and daily purchases by changing a role directly, moving the clock by whole days
 * and then asking as a client. An achievement reads the role's state, while daily and weekly
 * missions count reported deeds and start again with their period. Claiming takes a mission off
 * the list, so progress() tells a claimed or locked mission from one that stands at 0. The
 * purchase tests share the fixture for its clock and count how much a role can buy before it is
 * refused.
 */
#include "tests/support/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

constexpr int kDay = 24 * 60 * 60;
constexpr int kFirstStageMission = 10001;
constexpr int kStoryBattlesDaily = 20001;
constexpr int kHonorBattlesWeekly = 40001;

class MissionsTest : public support::SandboxTest {
protected:
    /// Absent when the role does not hold the mission.
    std::optional<int> progress(int id) {
        const auto held = ask<MissionInfoList>(MISSION_GET_LIST);
        const auto* mission = findBy(held.list(), &MissionInfo::mission_id, id);
        // Reports the first condition of the mission only.
        return mission ? std::optional(mission->complete_list().list(0).current()) : std::nullopt;
    }

    int claim(int id) { return request(MISSION_COMPLETE, PROTO<Int32IDValue>(id, 0)).error; }

    void report(const Deed& deed) {
        sandbox.edit(kVeteran, [&](Role& role) { role.report(deed); });
    }

    void passDays(int days) {
        int now = 0;
        // Starts from the role's own time, so repeated calls add up and the time of day stays the
        // same.
        sandbox.edit(kVeteran, [&](Role& role) { now = role.world.now(); });
        sandbox.setTime(now + days * kDay);
    }
};

TEST_F(MissionsTest, AnAchievementFollowsTheRoleIsPaidOnceAndBringsItsSuccessor) {
    logIn("ann");
    EXPECT_EQ(progress(kFirstStageMission + 1), std::nullopt);
    EXPECT_EQ(progress(kStoryBattlesDaily), std::nullopt) << "below its level";
    EXPECT_EQ(claim(kFirstStageMission), ERROR_MISSION_COMPLETE_NOT_YET);

    // No deed is reported here. Setting the stage's score is enough, because the achievement is
    // judged by what the role has.
    sandbox.edit("ann", [](Role& role) { role.stage(1001).set_score(2); });
    const int coins = sandbox.account("ann").money();
    EXPECT_EQ(claim(kFirstStageMission), 0);
    EXPECT_EQ(claim(kFirstStageMission), ERROR_MISSION_COMPLETE_NOT_EXIST);
    EXPECT_EQ(sandbox.account("ann").money(), coins + 1200);
    EXPECT_EQ(progress(kFirstStageMission + 1), 0);

    // Eight days pass both a change of day and a change of week, and the claimed achievement must
    // return with neither.
    passDays(8);
    EXPECT_EQ(progress(kFirstStageMission), std::nullopt);
}

TEST_F(MissionsTest, RepeatingMissionsCountTheirOwnDeedsAndComeBackWithTheirDayOrWeek) {
    logIn(kVeteran);
    int weekday = 0;
    sandbox.edit(kVeteran, [&](Role& role) { weekday = role.world.calendar().tm_wday; });
    // tm_wday counts from 0 for Sunday. Wednesday is 3, so 5 days lead to Monday; Sunday gives 8
    // and Monday 7, so the clock moves forward in each case.
    passDays(8 - weekday);  // to a Monday

    // Nine wins of type 2 leave the mission at 0. The same number of type 1 shows as 5, so the
    // count stops at the mission's goal.
    report({"battle_win_type", 2, 9});
    EXPECT_EQ(progress(kStoryBattlesDaily), 0);
    report({"battle_win_type", 1, 9});
    report({"honor_battle_times", 0, 2});
    EXPECT_EQ(progress(kStoryBattlesDaily), 5);
    EXPECT_EQ(claim(kStoryBattlesDaily), 0);
    EXPECT_EQ(progress(kStoryBattlesDaily), std::nullopt);

    // Monday plus 6 days is Sunday of the same week: the daily mission is back at 0 while the
    // weekly one keeps its 2.
    passDays(6);
    EXPECT_EQ(progress(kStoryBattlesDaily), 0);
    EXPECT_EQ(progress(kHonorBattlesWeekly), 2);
    // Completes the daily mission on Sunday without claiming it. On Monday that progress is gone
    // and the claim is refused.
    report({"battle_win_type", 1, 5});

    passDays(1);
    EXPECT_EQ(claim(kStoryBattlesDaily), ERROR_MISSION_COMPLETE_NOT_YET) << "yesterday's progress";
    EXPECT_EQ(progress(kHonorBattlesWeekly), 0);
}

using PurchasesTest = MissionsTest;

TEST_F(PurchasesTest, LimitsGrowWithTheVipLevelAndPricesStartAfreshEachDay) {
    logIn("ann");
    // Buys until the first refusal and returns the number of successes. The cap of 100 keeps the
    // loop finite if no limit applies.
    const auto buyAll = [&](int cmd) {
        int bought = 0;
        while (bought < 100 && !request(cmd).failed()) ++bought;
        return bought;
    };
    // Plenty of diamonds, so that the limit ends the purchases and not an empty purse.
    sandbox.edit("ann", [](Role& role) { role.player().set_point(100'000); });
    EXPECT_EQ(buyAll(BUY_ENERGY), 2);
    EXPECT_EQ(buyAll(POINT_TO_MONEY), 5);
    EXPECT_EQ(buyAll(POINT_TO_PRESTIGE), 10);
    sandbox.edit("ann", [](Role& role) { role.player().set_vip(3); });
    // These come on top of those already made today: 2 + 3 gives 5 energy purchases at this level,
    // and 5 + 6 gives 11 for coins.
    EXPECT_EQ(buyAll(BUY_ENERGY), 3);
    EXPECT_EQ(buyAll(POINT_TO_MONEY), 6);

    passDays(1);
    const int diamonds = sandbox.account("ann").point();
    ask<Int32Value>(BUY_ENERGY);
    EXPECT_EQ(sandbox.account("ann").point(), diamonds - 50);
}

TEST_F(PurchasesTest, ItemsCostTheirSumRoundedUpAndOnlyThoseWithAPriceAreSold) {
    logIn("ann");
    const auto buy = [&](const Goods& goods) {
        Int32IDValueArray items;
        for (const auto& [id, count] : goods) *items.add_array() = PROTO<Int32IDValue>(id, count);
        const int before = sandbox.account("ann").point();
        const bool refused = request(ITEM_BUY_USE_POINT, items).failed();
        // Returns the diamonds spent, or -1 for a refusal, which keeps a refusal apart from a
        // purchase that cost nothing.
        return refused ? -1 : before - sandbox.account("ann").point();
    };
    EXPECT_EQ(buy({{kOreGold, 14}, {kOreIron, 3}}), 2);
    EXPECT_EQ(buy({{kOreGold, 1}, {kOreIron, 29}}), 3);
    EXPECT_EQ(buy({{kOreGold, 10}, {REWARD_TYPE_POINT, 500}}), -1);
    // The two counts add up to 0, but a negative count has to refuse the whole purchase.
    EXPECT_EQ(buy({{kOreGold, 50}, {kOreIron, -50}}), -1);
    // 14 and 1 from the two accepted purchases. The 10 and 50 of the refused ones must not have
    // been delivered in part.
    EXPECT_EQ(sandbox.amountOwned("ann", kOreGold), 15);
}

}  // namespace
}  // namespace sandbox
