/*
 * Reads the standard clocks as seconds and converts between moments and calendar fields: a fixed
 * offset is added or taken off around the UTC functions, and without one the machine's zone
 * decides.
 */
#include "engine/base/Clock.h"

#include <chrono>

#include "engine/base/Error.h"

namespace engine {
namespace {

template <class StandardClock>
double secondsNow() {
    return std::chrono::duration<double>(StandardClock::now().time_since_epoch()).count();
}

}  // namespace

double SystemClock::monotonic() const {
    return secondsNow<std::chrono::steady_clock>();
}

double SystemClock::wall() const {
    return secondsNow<std::chrono::system_clock>();
}

std::tm TimeZone::calendar(std::int64_t moment) const {
    std::time_t shifted = 0;
    std::tm fields{};
    // The sum is checked because a moment near the 64-bit limit could overflow; the library calls
    // give null when the year does not fit.
    if (__builtin_add_overflow(moment, seconds_east.value_or(0), &shifted) ||
        !(seconds_east ? gmtime_r(&shifted, &fields) : localtime_r(&shifted, &fields))) {
        fail("{} is no date", moment);
    }
    return fields;
}

std::int64_t TimeZone::moment(std::tm calendar) const {
    if (seconds_east) return timegm(&calendar) - *seconds_east;
    // Minus one makes `mktime` work out for itself whether summer time applies, whatever the
    // caller's fields say.
    calendar.tm_isdst = -1;
    return std::mktime(&calendar);
}

}  // namespace engine
