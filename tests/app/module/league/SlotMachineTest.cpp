/*
 * Tests the slot machine without drawing it: the price of a spin, the motion of a reel and the
 * reward a score reaches. A reel gets its strip from turned(), is aimed by start() and then moves
 * one step() at a time until it rests. The result must then be the first icon, exactly on the
 * line. start() comes first and may refuse, in which case the reel simply stands.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "app/comm/SlotMachineRules.h"
#include "app/module/league/play/LeaguePlayScene.h"
#include "app/module/league/play/SlotReel.h"
#include "tests/support/kit/KitTest.h"

namespace korvane {
namespace {

using testing::ElementsAre;

// The symbols are all different, so the one that lands identifies a single icon.
const std::vector<int> kSymbols{11, 22, 33, 44, 55, 66};

/// Runs a started reel to rest and gives the steps it took; fails after far too many.
int runToRest(SlotReel& reel) {
    int steps = 0;
    // The cap lets a reel that never rests end the loop; the callers then find it still spinning.
    while (reel.spinning() && steps < 10000) {
        reel.step();
        ++steps;
    }
    return steps;
}

TEST(SlotMachineRules, ThePriceFollowsTheLocksAndTheFreeSpinsAndMoreLocksCostTheMost) {
    struct Case {
        int mask, free_times, price;
    };
    // Two parts add up: 20 without free spins, plus 0 for up to one held reel, 10 for two and 40
    // for three or more. Two held without free spins thus cost 20 + 10 = 30.
    const Case cases[] = {
        {0b00000, 3, 0},
        {0b00100, 3, 0},
        {0b00011, 3, 10},
        {0b10101, 3, 40},
        {0b00000, 0, 20},
        {0b10000, 0, 20},
        {0b01001, 0, 30},
        {0b00111, 0, 60},
        // Four or five held reels cost what three do.
        {0b01111, 3, 40},
        {0b11111, 0, 60},
    };
    for (const auto& [mask, free_times, price] : cases) {
        EXPECT_EQ(slot_machine::price(mask, free_times), price) << mask << " " << free_times;
    }
    // Reels count from 1 at the lowest bit, so the fifth bit holds reel 5 and not reel 4.
    EXPECT_TRUE(slot_machine::isLocked(0b10000, 5));
    EXPECT_FALSE(slot_machine::isLocked(0b10000, 4));
}

TEST(SlotReelTest, TheStripPutsTheCurrentSymbolThirdAndStaysUnturnedWithoutOne) {
    EXPECT_THAT(SlotReel::turned(kSymbols, 33), ElementsAre(11, 22, 33, 44, 55, 66));
    // The strip is rotated, not sorted: bringing 11 from first to third place carries 55 and 66
    // round to the front. A symbol that is not on the strip turns nothing.
    EXPECT_THAT(SlotReel::turned(kSymbols, 11), ElementsAre(55, 66, 11, 22, 33, 44));
    EXPECT_THAT(SlotReel::turned(kSymbols, 66), ElementsAre(44, 55, 66, 11, 22, 33));
    EXPECT_THAT(SlotReel::turned(kSymbols, 0), ElementsAre(11, 22, 33, 44, 55, 66));
    EXPECT_THAT(SlotReel::turned(kSymbols, 99), ElementsAre(11, 22, 33, 44, 55, 66));
}

TEST(SlotReelTest, EveryResultLandsExactlyOnTheLineOnTheFirstIconAndTheReelsStopLeftToRight) {
    int last_steps = 0;
    for (int number = 1; number <= 5; ++number) {
        for (const int result : kSymbols) {
            SlotReel reel(number, SlotReel::turned(kSymbols, 33));
            ASSERT_TRUE(reel.start(result));
            const int steps = runToRest(reel);
            EXPECT_FALSE(reel.spinning()) << number << " " << result;
            EXPECT_EQ(reel.item(1), result);
            EXPECT_EQ(reel.y(1), SlotReel::kLine) << number << " " << result;
            // The stop step is a lower bound, since the reel may go on until an icon meets the
            // line.
            EXPECT_GE(steps, reel.stopStep());
            // Every icon stays on the grid of rows, at its half point.
            for (int k = 1; k <= reel.size(); ++k) EXPECT_EQ(std::fmod(reel.y(k) - SlotReel::kLine, 135.0), 0) << k;
            // One symbol is followed across the five reels, because steps for different results
            // are not comparable.
            if (result == 11) {
                EXPECT_GT(steps, last_steps) << "reel " << number << " stops after the one on its left";
                last_steps = steps;
            }
        }
    }
}

TEST(SlotReelTest, ASymbolThatTheStripLacksLeavesTheReelStandingAndAnEmptyStripCannotSpin) {
    SlotReel reel(1, kSymbols);
    EXPECT_FALSE(reel.start(99));
    EXPECT_FALSE(reel.spinning());
    EXPECT_EQ(reel.step(), SlotReel::Step::Stopped);
    // An unstarted reel rests with its third icon on the line, which is why turned() puts the
    // current symbol there.
    EXPECT_EQ(reel.y(3), SlotReel::kLine);
    SlotReel empty(2, {});
    EXPECT_FALSE(empty.start(11));
}

TEST(SlotReelTest, AShortStripIsStillSetDownOnTheLine) {
    // Two icons are fewer than the three places that the resting position counts on, yet the
    // landing must be just as exact.
    SlotReel reel(1, {11, 22});
    ASSERT_TRUE(reel.start(22));
    runToRest(reel);
    EXPECT_FALSE(reel.spinning());
    EXPECT_EQ(reel.item(1), 22);
    EXPECT_EQ(reel.y(1), SlotReel::kLine);
}

class SlotScoreTest : public support::KitTest {};

TEST_F(SlotScoreTest, TheRewardReachedIsTheHighestThresholdNotAboveTheScore) {
    // The scores sit on and just below a threshold: 49 still earns 10 and 50 earns 50. Below the
    // first threshold the reward is 0, and beyond 200 it grows no further.
    const std::pair<int, int> cases[] = {{0, 0}, {9, 0}, {10, 10}, {49, 10}, {50, 50}, {199, 100}, {5000, 200}};
    for (const auto& [score, reached] : cases) EXPECT_EQ(LeaguePlayScene::rewardReached(score), reached) << score;
}

}  // namespace
}  // namespace korvane
