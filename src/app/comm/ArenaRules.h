#pragma once

#include <cstdint>

// What the ladder's screens and the server agree on: prices, the cooldown, the reward hour and the milestones.

namespace korvane {

inline constexpr int kArenaDailyChallenges = 10;
inline constexpr int kArenaChallengesPerPurchase = 5;
inline constexpr int kArenaDailyPurchases = 5;
/// After each challenge, before the next.
inline constexpr int kArenaCooldownSeconds = 10 * 60;
/// The worst rank; every rank up to it that no player holds is a computer's.
inline constexpr int kArenaLadderSize = 10000;
/// The hour of the day at which the bands are paid.
inline constexpr int kArenaRewardHour = 21;

/// In diamonds, after that many purchases today.
int Comm_ArenaChallengeFee(int bought);
/// In diamonds, one for each minute begun of the cooldown left; 0 when none is left.
int Comm_ArenaClearCooldownFee(int seconds_left);
/// Seconds from a time of day (seconds since local midnight) to the next reward hour; the hour itself waits a day.
int Comm_ArenaRewardCountdown(int seconds_of_day);

/// A best-rank milestone is reached once the best rank is at or above it; 0 is no rank yet.
bool Comm_ArenaBestRankReached(int milestone_rank, int best_rank);
bool Comm_ArenaScoreReached(int milestone_score, int score);
/// Reached and its bit (id - 1) clear in the claimed set.
bool Comm_ArenaMilestoneClaimable(bool reached, int id, std::int32_t claimed);

}  // namespace korvane
