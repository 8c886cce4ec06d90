#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Dates, in the runtime's time zone, and countdowns. A stamp is seconds since 1970.
namespace korvane::helper::time {

struct CountDownStyle {
    /// Lets the hours run on past 24 in place of showing days.
    bool hours_only = false;
};

/// A moment, by default the present one, in a `strftime` format.
std::string now(std::optional<std::int64_t> stamp = {}, const char* format = "%Y-%m-%d %H:%M:%S");
/// "2024-3-1".
std::string intToDate(std::int64_t stamp);
/// The date and the hour: "2024-3-1-9时".
std::string intToSec(std::int64_t stamp);

/// "01:01:01", behind the days from one day on. A time that has run out shows zeros.
std::string intToCountDown(std::int64_t seconds, CountDownStyle style = {});
/// The minutes within the hour, and the seconds: "01:40".
std::string intToCountDownM(std::int64_t seconds);
/// How long ago, in days, hours and minutes, each written when above 0 and followed by its word from `words`
/// ("d:h:min"); the minutes are never fewer than one, so a moment just gone reads one minute.
std::string intToAgo(std::int64_t seconds, std::string_view words);

}  // namespace korvane::helper::time
