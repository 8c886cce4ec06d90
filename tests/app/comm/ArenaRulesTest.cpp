/*
 * Checks the arena's fees, its reward countdown and its milestones with tables of inputs and
 * results, chosen at the edges where a rule changes.
 */
#include <limits>

#include <gmock/gmock.h>

#include "app/comm/ArenaRules.h"

namespace korvane {
namespace {

TEST(ArenaRules, PricesGrowWithEachPurchaseUpToTheirCeiling) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // The fee is 20 for each purchase including the next, so 3 bought give 4 * 20 = 80, and from 4
    // on it stays at 100. The largest int shows that counting one more does not overflow.
    const std::pair<int, int> cases[] = {{-1, 20}, {0, 20}, {1, 40}, {3, 80}, {4, 100}, {9, 100}, {kMost, 100}};
    for (const auto& [bought, fee] : cases) EXPECT_EQ(Comm_ArenaChallengeFee(bought), fee) << bought;
    // Each minute begun costs 1, so 61 seconds cost 2.
    const std::pair<int, int> cooldowns[] = {
        {-5, 0}, {0, 0}, {1, 1}, {60, 1}, {61, 2}, {600, 10}, {kMost, kMost / 60 + 1}};
    for (const auto& [left, fee] : cooldowns) EXPECT_EQ(Comm_ArenaClearCooldownFee(left), fee) << left;
}

TEST(ArenaRules, TheRewardHourComesOnceADay) {
    // At 21:00 exactly the countdown is already a full day, not 0.
    const std::pair<int, int> cases[] = {
        {0, 21 * 3600}, {20 * 3600 + 59 * 60 + 59, 1}, {21 * 3600, 24 * 3600}, {21 * 3600 + 1, 24 * 3600 - 1}};
    for (const auto& [time, left] : cases) EXPECT_EQ(Comm_ArenaRewardCountdown(time), left) << time;
}

TEST(ArenaRules, AMilestoneIsClaimableOnceReachedAndUntilItsBitIsSet) {
    EXPECT_TRUE(Comm_ArenaBestRankReached(50, 45));
    EXPECT_TRUE(Comm_ArenaBestRankReached(45, 45));
    EXPECT_FALSE(Comm_ArenaBestRankReached(30, 45));
    EXPECT_FALSE(Comm_ArenaBestRankReached(9999, 0)) << "no rank yet";
    EXPECT_TRUE(Comm_ArenaScoreReached(8, 9));
    EXPECT_FALSE(Comm_ArenaScoreReached(10, 9));
    EXPECT_TRUE(Comm_ArenaMilestoneClaimable(true, 7, 0));
    // Bit 6 belongs to another milestone: number 7 is marked by `1 << 7`, counted from bit 0.
    EXPECT_FALSE(Comm_ArenaMilestoneClaimable(true, 7, 1 << 6));
    EXPECT_TRUE(Comm_ArenaMilestoneClaimable(true, 7, 1 << 7));
    EXPECT_FALSE(Comm_ArenaMilestoneClaimable(false, 7, 0));
    EXPECT_FALSE(Comm_ArenaMilestoneClaimable(true, 0, 0));
}

}  // namespace
}  // namespace korvane
