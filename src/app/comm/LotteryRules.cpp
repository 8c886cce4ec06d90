/*
 * Splits a lottery number into padded digits, then counts and scores the lucky ones from that
 * split.
 */
#include "app/comm/LotteryRules.h"

#include <algorithm>

namespace korvane {

std::array<int, kLotteryDigits> lotteryDigitsOf(int number) {
    std::array<int, kLotteryDigits> digits{};
    // Clamping first keeps the number within five digits: 120000 becomes 99999, and -3 becomes
    // 00000.
    number = std::clamp(number, 0, kLotteryHighest);
    for (int place = kLotteryDigits - 1; place >= 0; --place) {
        digits[static_cast<std::size_t>(place)] = number % 10;
        number /= 10;
    }
    return digits;
}

int lotteryLuckyCount(int number, int lucky_digit) {
    return static_cast<int>(std::ranges::count(lotteryDigitsOf(number), lucky_digit));
}

int lotteryPoints(int number, int lucky_digit) {
    constexpr int kPoints = 10;
    return kPoints * (1 + lotteryLuckyCount(number, lucky_digit));
}

}  // namespace korvane
