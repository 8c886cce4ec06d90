#pragma once

#include <array>

// What the number lottery's screens and the server agree on: the digits of a number, its lucky digits and its points.
namespace korvane {

inline constexpr int kLotteryDigits = 5;
/// Numbers run from 0 to this.
inline constexpr int kLotteryHighest = 99'999;
/// A draw costs diamonds; going back to the best number costs points.
inline constexpr int kLotteryDrawPrice = 20;
inline constexpr int kLotteryResetPrice = 50;

/// Most significant first; leading zeros count.
std::array<int, kLotteryDigits> lotteryDigitsOf(int number);
/// How many digits of the number are the lucky one.
int lotteryLuckyCount(int number, int lucky_digit);
/// The points that drawing the number earns: 10, and 10 more for each lucky digit.
int lotteryPoints(int number, int lucky_digit);

}  // namespace korvane
