/*
 * Writes stamps as dates and spans of seconds as countdowns or ages. The dates all go through now,
 * which applies the runtime's time zone; the spans are held at zero or above before they are
 * divided.
 */
#include "app/text/Time.h"

#include <algorithm>
#include <array>
#include <ctime>

#include "app/config/Lang.h"
#include "engine/base/Runtime.h"
#include "engine/base/Strings.h"

namespace korvane::helper::time {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
constexpr std::size_t kLongestDate = 256;

}  // namespace

std::string now(std::optional<std::int64_t> stamp, const char* format) {
    const auto calendar = runtime().zone.calendar(stamp.value_or(runtime().clock.wallSeconds()));
    std::array<char, kLongestDate> text;
    // The length comes from strftime, which returns 0 when the text and its terminator do not fit,
    // so the result is then empty.
    return {text.data(), std::strftime(text.data(), text.size(), format, &calendar)};
}

std::string intToDate(std::int64_t stamp) {
    // The "-" flag leaves out the leading zero of the month and the day.
    return now(stamp, "%Y-%-m-%-d");
}

std::string intToSec(std::int64_t stamp) {
    return now(stamp, "%Y-%-m-%-d-%-H") + LANG("ACTIVITY_TIME_HOUR");
}

std::string intToCountDown(std::int64_t seconds, CountDownStyle style) {
    seconds = std::max<std::int64_t>(seconds, 0);
    if (seconds < kDay || style.hours_only) return fmt::format("{:02}:{}", seconds / kHour, intToCountDownM(seconds));
    // A Latin unit would run into the hours.
    const auto unit = LANG("FRIEND_DAY");
    // The remainder is below a day, so the inner call takes the branch above: 90061 seconds give 1
    // day and "01:01:01", or "25:01:01" with hours_only.
    return fmt::format("{}{}{}{}", seconds / kDay, unit, isUTF8(unit) ? "" : " ", intToCountDown(seconds % kDay));
}

std::string intToCountDownM(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    // Whole hours are dropped: 3700 leaves 100 seconds, shown as "01:40".
    return fmt::format("{:02}:{:02}", seconds % kHour / kMinute, seconds % kMinute);
}

std::string intToAgo(std::int64_t seconds, std::string_view words) {
    seconds = std::max<std::int64_t>(seconds, 0);
    const auto hours = seconds / kHour;
    const auto minutes = std::max<std::int64_t>((seconds - hours * kHour) / kMinute, 1);
    auto units = split(words, ':');
    // Missing words become empty, so the loop can index all three.
    units.resize(3);
    // With "d:h:min", 93900 seconds are 26 hours and 5 minutes, which gives "1d2h5min".
    const std::array<std::int64_t, 3> parts{hours / 24, hours % 24, minutes};
    std::string text;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        if (parts[index] > 0) text += std::to_string(parts[index]) + std::string(units[index]);
    }
    return text;
}

}  // namespace korvane::helper::time
