#pragma once

#include <cstdint>

/// What finishing a wait now costs in diamonds: a factory building's upgrade, and a war position's march or
/// recovery. The screens quote these prices, and the sandbox takes them.
namespace korvane::SpeedUps {

/// A war position's march is sped up for one diamond per 120 s begun, a recovery ended for one per 30 s begun.
inline constexpr int kMarchPeriod = 120;
inline constexpr int kRecoverPeriod = 30;

/// A building's upgrade with `seconds` to go at `seconds_per_diamond`: rounded up; nothing when no time is left or
/// the row names no rate.
std::int64_t factoryDiamonds(std::int64_t seconds, int seconds_per_diamond);

/// A war position's march or recovery with `left` seconds to go, one diamond per `period` begun: never below 1.
std::int64_t positionCost(std::int64_t left, int period);

}  // namespace korvane::SpeedUps
