#pragma once

#include <cstdint>
#include <string>

/// What the lottery's screens work out for display.
namespace korvane::ticket {

inline constexpr std::int64_t kDay = 24 * 60 * 60;

/// An amount above 9999 in tens of thousands, with all its decimals: 15000 is "1.5W", 12345 "1.2345W".
std::string amountText(std::int64_t amount);
/// The end of the day's period once the clock has reached it: a day later, as often as the clock has passed, so that
/// a missed second does not stop the countdown.
std::int64_t rollDayEnd(std::int64_t end_time, std::int64_t now);

}  // namespace korvane::ticket
