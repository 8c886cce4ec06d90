/*
 * Checks the rules of the guild boss as plain functions of numbers, without a scene or a login.
 * They decide which floor counts and whether it is open, how health and elapsed time are worded,
 * what an attempt costs and what has to be asked before an attack.
 */
#include <gmock/gmock.h>

#include "app/module/league/boss/BossRules.h"

namespace korvane::league_boss {
namespace {

TEST(BossRules, TheEffectiveFloorIsTodaysOrTomorrowsAndOnlyOneToTenCount) {
    // Today's floor wins whenever it is set; tomorrow's is used when today's is 0.
    EXPECT_EQ(effectiveFloor(3, 5), 3);
    EXPECT_EQ(effectiveFloor(0, 4), 4);
    EXPECT_EQ(effectiveFloor(0, 0), 0);
    for (const int floor : {0, -1, 11}) EXPECT_FALSE(validFloor(floor)) << floor;
    for (const int floor : {1, 10}) EXPECT_TRUE(validFloor(floor)) << floor;
}

TEST(BossRules, AFloorIsOpenUpToTheLevelAndTheNextOneShowsItsRequirement) {
    EXPECT_EQ(floorState(3, 3), FloorState::Unlocked);
    EXPECT_EQ(floorState(1, 3), FloorState::Unlocked);
    EXPECT_EQ(floorState(4, 3), FloorState::Next);
    EXPECT_EQ(floorState(5, 3), FloorState::Locked);
    // At level 0 no floor is open, and floor 1, being one above the level, is the next.
    EXPECT_EQ(floorState(1, 0), FloorState::Next);
}

TEST(BossRules, TheHealthShowsItsShareRoundedUpAndNothingWithoutAMaximum) {
    struct Case {
        std::int64_t hp, max_hp;
        std::string text;
    };
    // Rounding up keeps a living boss from showing 0%: 401 of 1000 is 40.1 and shows 41%, while an
    // exact 40 stays. A maximum of 0 gives 0% instead of a division.
    const Case cases[] = {
        {401, 1000, "41%"}, {400, 1000, "40%"}, {0, 1000, "0%"}, {1000, 1000, "100%"}, {5, 0, "0%"}, {1, 3, "34%"},
    };
    for (const auto& c : cases) EXPECT_EQ(hpText(c.hp, c.max_hp), c.text) << c.hp << "/" << c.max_hp;
    EXPECT_EQ(hpPercent(5, 0), 0);
}

TEST(BossRules, EachAttemptCostsAHundredMoreThanTheLast) {
    EXPECT_EQ(attemptPrice(0), 100);
    EXPECT_EQ(attemptPrice(1), 200);
    // The count starts at 0, so the price is 100 times one more than it: 3 gives 400.
    EXPECT_EQ(attemptPrice(3), 400);
}

TEST(BossRules, TheAttackAsksAboutAttemptsFirstThenHiresThenKinds) {
    // All three reasons hold here, and just the first is reported. Each following line removes the
    // reason before it, which fixes their order.
    EXPECT_EQ(attackStep(0, 1, true), AttackStep::BuyAttempt);
    EXPECT_EQ(attackStep(1, 1, true), AttackStep::FewHired);
    EXPECT_EQ(attackStep(1, 2, true), AttackStep::KindClash);
    EXPECT_EQ(attackStep(1, 2, false), AttackStep::Enter);
    // Before the hired list has come, nothing is asked.
    EXPECT_EQ(attackStep(1, std::nullopt, false), AttackStep::Enter);
}

TEST(BossRules, TheTimeSincePuttingUpCountsBegunMinutesAndWholeHours) {
    struct Case {
        std::int64_t seconds;
        std::optional<std::int64_t> hours;
        std::int64_t minutes;
    };
    // Below an hour the hours are absent and minutes round up, so 3599 seconds show 60 minutes.
    // From an hour on they are split: 5401 seconds are one hour and 1801 seconds, which is 31
    // begun minutes. A time in the future counts as 0.
    const Case cases[] = {
        {59, std::nullopt, 1}, {3599, std::nullopt, 60}, {3600, 1, 0},
        {5401, 1, 31},         {-30, std::nullopt, 0},   {0, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        const auto since = sincePut(10'000 + c.seconds, 10'000);
        EXPECT_EQ(since.hours, c.hours) << c.seconds;
        EXPECT_EQ(since.minutes, c.minutes) << c.seconds;
    }
}

}  // namespace
}  // namespace korvane::league_boss
