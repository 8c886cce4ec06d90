/*
 * Checks that finishWith builds battle figures that agree with a star count, a stage's goals and a
 * number of deaths. The expected values give the first star to the win and each further star to
 * the next goal in listed order, so two stars meet the first goal and miss the second.
 */
#include <gtest/gtest.h>

#include "native/standin/BattleFigures.h"

namespace korvane {
namespace {

// The goals of the campaign's stages: lose no hero, and clear it within three minutes.
constexpr StarGoal kCampaign[] = {{5, 0}, {7, 180}};

struct Fight {
    int stars;
    int deaths;
    bool heroes_kept;
    bool in_time;
};

TEST(BattleFigures, MeetTheGoalsOfTheStarsWonAndMissTheOthers) {
    for (const auto& [stars, deaths, heroes_kept, in_time] : {
             Fight{3, 0, true, true},
             Fight{3, 2, true, true},
             Fight{2, 0, true, false},
             Fight{1, 0, false, false},
             Fight{1, 3, false, false},
         }) {
        SCOPED_TRACE(testing::Message() << stars << " stars after " << deaths << " falls");
        const auto finish = finishWith(stars, kCampaign, deaths);
        EXPECT_EQ(finish.done_wave(), stars);
        EXPECT_EQ(finish.dead_times() == 0, heroes_kept);
        EXPECT_EQ(finish.cost_time() <= 180'000, in_time);
        // A missed no-loss goal needs at least one death even when none was passed in, as in {1,
        // 0}; {1, 3} must report three or more.
        EXPECT_GE(finish.dead_times(), heroes_kept ? 0 : deaths);
    }
}

TEST(BattleFigures, CountTheGoalsOfOtherKindsAndLeaveALostFightAsItWent) {
    constexpr StarGoal kTight[] = {{8, 40}, {7, 30}};
    const auto two = finishWith(2, kTight, 0);
    EXPECT_GE(two.kill_count(), 40);
    EXPECT_GT(two.cost_time(), 30'000);
    const auto three = finishWith(3, kTight, 0);
    EXPECT_LE(three.cost_time(), 30'000);
    EXPECT_GT(three.cost_time(), 0);
    EXPECT_LT(finishWith(1, kTight, 0).kill_count(), 40);

    const auto lost = finishWith(0, kCampaign, 1);
    EXPECT_FALSE(lost.win());
    EXPECT_EQ(lost.dead_times(), 1);
}

}  // namespace
}  // namespace korvane
