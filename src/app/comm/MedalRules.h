#pragma once

#include <optional>

#include "app/comm/Holdings.h"

/// What a hero's medal asks for its next level, paid in merit, and for its next star, paid in items.
namespace korvane::MedalRules {

inline constexpr int kTopLevel = 100;
/// A medal has stars 0 to 7; the last star step starts from this one.
inline constexpr int kLastRisingStar = 6;

enum class Verdict {
    Ready,
    /// The medal's row is missing, or it is not open.
    Closed,
    /// The level has reached `kTopLevel`, or the star its last.
    Full,
    /// Too little merit, or too few items.
    Short,
};

/// The merit that the step from `level` to the next costs; absent without a `medal_upgrade` row.
std::optional<int> exploitOf(int item_id, int level);

/// Of the medal `item_id` at `level`, for a player with `merit`.
Verdict checkLevelUp(int item_id, int level, int merit);
/// Of the medal `item_id`, whose next star is the row of its `update_id`; at star 0 this lights the medal.
Verdict checkStarUp(int item_id, const Holdings& holdings);

}  // namespace korvane::MedalRules
