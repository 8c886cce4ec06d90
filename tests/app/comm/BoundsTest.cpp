/*
 * Checks that the counting helpers stop at the bounds of an int instead of overflowing or going
 * below zero, with cases on both sides of each bound.
 */
#include <limits>
#include <tuple>

#include <gtest/gtest.h>

#include "app/comm/Bounds.h"

namespace korvane {
namespace {

TEST(Bounds, WhatIsLeftIsNeverBelowNothingNorBeyondAnInt) {
    constexpr std::int64_t kLowest = std::numeric_limits<int>::min();
    constexpr std::int64_t kHighest = std::numeric_limits<int>::max();
    // The highest minus the lowest int is 4294967295, which fits the 64-bit inputs but not the
    // result, so 2147483647 is expected.
    for (const auto& [most, used, left] : {std::tuple{5LL, 2LL, 3},
                                           {2LL, 5LL, 0},
                                           {kHighest, kLowest, int(kHighest)},
                                           {kLowest, kHighest, 0},
                                           {kHighest, -1LL, int(kHighest)}}) {
        EXPECT_EQ(timesLeft(most, used), left) << most << " " << used;
    }
}

TEST(Bounds, TheCountsBeyondTheBoundsOfAnIntAreTheBounds) {
    constexpr int kLowest = std::numeric_limits<int>::min();
    constexpr int kHighest = std::numeric_limits<int>::max();
    // At a bound only the step outwards stands still: the lowest int has itself as previous, but
    // its next is one more.
    for (const auto& [count, previous, next] :
         {std::tuple{0, -1, 1}, {kLowest, kLowest, kLowest + 1}, {kHighest, kHighest - 1, kHighest}}) {
        EXPECT_EQ(nextOf(count), next) << count;
        EXPECT_EQ(previousOf(count), previous) << count;
    }
}

}  // namespace
}  // namespace korvane
