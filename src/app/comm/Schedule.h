#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/base/Clock.h"

namespace korvane {

/// The kind of event whose opening hours hold on one day of the week.
inline constexpr int kWeeklyOpening = 5;

/// The seconds until an event closes; absent while it is closed.
/// After its first entry, `list` holds pairs of a start and an end, in seconds of the day. For `kWeeklyOpening`
/// the weekday (0 for Sunday) stands before the pairs.
std::optional<int> GetOpenStatusAndTime(int kind, std::int64_t time, std::span<const int> list,
                                        const engine::TimeZone& zone);

/// A part that is absent or negative is the present one.
struct WeekTime {
    std::optional<int> hour;
    std::optional<int> minute;
    /// From 1 for Sunday.
    std::optional<int> weekday;
};

/// The seconds from `time` to that moment of the same week: negative once it has passed.
int Client_GetNextSeconds(std::int64_t time, const WeekTime& moment, const engine::TimeZone& zone);

}  // namespace korvane
