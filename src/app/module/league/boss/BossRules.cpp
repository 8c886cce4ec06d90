/*
 * Works out what the guild boss's screens show and ask, without any state: each result depends on
 * the arguments alone, so the functions can be called in any order.
 */
#include "app/module/league/boss/BossRules.h"

#include <cmath>

#include <fmt/format.h>

namespace korvane::league_boss {
namespace {

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kMinute = 60;

// Rounds up for a value of 0 or more and a positive divisor: 61 by 60 is 120 / 60 = 2, while 60
// gives 119 / 60 = 1.
std::int64_t ceilDiv(std::int64_t value, std::int64_t by) {
    return (value + by - 1) / by;
}

}  // namespace

int effectiveFloor(int today, int tomorrow) {
    return today != 0 ? today : tomorrow;
}

FloorState floorState(int required_level, int tech_level) {
    if (required_level <= tech_level) return FloorState::Unlocked;
    if (required_level == tech_level + 1) return FloorState::Next;
    return FloorState::Locked;
}

double hpPercent(std::int64_t hp, std::int64_t max_hp) {
    if (max_hp <= 0) return 0;
    return static_cast<double>(hp) / static_cast<double>(max_hp) * 100;
}

std::string hpText(std::int64_t hp, std::int64_t max_hp) {
    // Rounded up from a hair below, so that an exact share is not lifted by the error of the division.
    const auto percent = std::ceil(hpPercent(hp, max_hp) - 1e-9);
    // 1 of 1000 points shows as "1%". At 0 points the ceiling is a negative zero, which the cast
    // turns into a plain 0.
    return fmt::format("{}%", static_cast<std::int64_t>(percent));
}

// The first obstacle met decides, so the order matters. An absent `hired` skips its check and
// doesn't count as none.
AttackStep attackStep(int attacks_left, std::optional<int> hired, bool kind_clash) {
    if (attacks_left == 0) return AttackStep::BuyAttempt;
    if (hired && *hired < kMostHired) return AttackStep::FewHired;
    if (kind_clash) return AttackStep::KindClash;
    return AttackStep::Enter;
}

// A put time later than now counts as 0. 3661 seconds give 1 hour and 2 minutes; 3599 give 60
// minutes and no hours.
Elapsed sincePut(std::int64_t now, std::int64_t put_time) {
    const auto seconds = std::max<std::int64_t>(now - put_time, 0);
    if (seconds < kHour) return {.minutes = ceilDiv(seconds, kMinute)};
    return {.hours = seconds / kHour, .minutes = ceilDiv(seconds % kHour, kMinute)};
}

}  // namespace korvane::league_boss
