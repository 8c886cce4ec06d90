/*
 * Prices in diamonds the waits that can be cut short, charging a begun period as a full one.
 */
#include "app/comm/SpeedUps.h"

#include <algorithm>

namespace korvane::SpeedUps {

std::int64_t factoryDiamonds(std::int64_t seconds, int seconds_per_diamond) {
    if (seconds <= 0 || seconds_per_diamond <= 0) return 0;
    // Adding one less than the divisor rounds up: 61 seconds at 60 give 120 / 60 = 2.
    return (seconds + seconds_per_diamond - 1) / seconds_per_diamond;
}

std::int64_t positionCost(std::int64_t left, int period) {
    if (left <= 0 || period <= 0) return 1;
    return std::max<std::int64_t>(1, (left + period - 1) / period);
}

}  // namespace korvane::SpeedUps
