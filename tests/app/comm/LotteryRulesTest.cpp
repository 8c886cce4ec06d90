/*
 * Checks how a lottery number splits into digits and what its lucky digits earn.
 */
#include <gmock/gmock.h>

#include "app/comm/LotteryRules.h"

namespace korvane {
namespace {

TEST(LotteryRules, DigitsLuckyDigitsAndPoints) {
    struct Case {
        int number, lucky;
        std::array<int, kLotteryDigits> digits;
        int count, points;
    };
    // Leading zeros count as digits, so 0 with lucky 0 matches five times. Points are 10 plus 10
    // per match: 40404 with lucky 4 gives 40. Numbers above 99999 are treated as 99999.
    const Case cases[] = {
        {0, 0, {0, 0, 0, 0, 0}, 5, 60},      {7, 7, {0, 0, 0, 0, 7}, 1, 20},      {12'345, 9, {1, 2, 3, 4, 5}, 0, 10},
        {99'999, 9, {9, 9, 9, 9, 9}, 5, 60}, {40'404, 4, {4, 0, 4, 0, 4}, 3, 40}, {123'456, 9, {9, 9, 9, 9, 9}, 5, 60},
    };
    for (const auto& [number, lucky, digits, count, points] : cases) {
        EXPECT_EQ(lotteryDigitsOf(number), digits) << number;
        EXPECT_EQ(lotteryLuckyCount(number, lucky), count) << number;
        EXPECT_EQ(lotteryPoints(number, lucky), points) << number;
    }
}

}  // namespace
}  // namespace korvane
