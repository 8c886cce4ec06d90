#pragma once

// A role has a score for every stage that keeps one. A locked stage opens by itself once those before it are won.

namespace sandbox {

inline constexpr int kStageLocked = -2;
inline constexpr int kStageOpen = -1;
inline constexpr int kMostStars = 3;
/// The `score_status` with all three conditions met.
inline constexpr int kAllStarConditions = 0b111;

}  // namespace sandbox
