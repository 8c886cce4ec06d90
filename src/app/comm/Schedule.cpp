/*
 * Answers two questions about a moment in a given time zone: how long an event stays open, and how
 * far off a time of the week is. Both split the moment into calendar fields first and keep no
 * state.
 */
#include "app/comm/Schedule.h"

namespace korvane {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

}  // namespace

std::optional<int> GetOpenStatusAndTime(int kind, std::int64_t time, std::span<const int> list,
                                        const engine::TimeZone& zone) {
    const auto date = zone.calendar(time);
    const bool weekly = kind == kWeeklyOpening;
    if (weekly && (list.size() < 2 || list[1] != date.tm_wday)) return std::nullopt;

    const int now = date.tm_hour * kHour + date.tm_min * kMinute + date.tm_sec;
    // Pairs begin at index 1, or at 2 after a weekday, and a last start without an end is ignored.
    // The end is exclusive: at 01:00:10 the pair 3600, 7200 leaves 7200 - 3610 = 3590.
    for (std::size_t start = weekly ? 2 : 1; start + 1 < list.size(); start += 2) {
        if (list[start] <= now && now < list[start + 1]) return list[start + 1] - now;
    }
    return std::nullopt;
}

int Client_GetNextSeconds(std::int64_t time, const WeekTime& moment, const engine::TimeZone& zone) {
    const auto date = zone.calendar(time);
    // An absent part compares as less than 0, so it adds nothing, just as a negative one does.
    const auto ahead = [](std::optional<int> part, int present) { return part >= 0 ? *part - present : 0; };
    // At 10:15:20, hour 12 and minute 0 give 7200 - 900 - 20 = 6280.
    return ahead(moment.weekday, date.tm_wday + 1) * kDay + ahead(moment.hour, date.tm_hour) * kHour +
           ahead(moment.minute, date.tm_min) * kMinute - date.tm_sec;
}

}  // namespace korvane
