/*
 * Works out the ladder's fees, reward countdown and milestone state by plain arithmetic on the
 * caller's numbers, keeping no state of its own.
 */
#include "app/comm/ArenaRules.h"

#include <algorithm>
#include <cstdint>

#include "app/comm/Bits.h"
#include "app/comm/Bounds.h"

namespace korvane {
namespace {

constexpr int kFeeStep = 20;
constexpr int kHighestFee = 100;
constexpr int kSecondsPerDay = 24 * 60 * 60;

}  // namespace

int Comm_ArenaChallengeFee(int bought) {
    // Fees run 20, 40, 60, 80, then stay at 100; the 64-bit product keeps a huge count from
    // overflowing before the cap.
    return clampToInt(std::min<std::int64_t>(kFeeStep * (std::int64_t{std::max(bought, 0)} + 1), kHighestFee));
}

int Comm_ArenaClearCooldownFee(int seconds_left) {
    return seconds_left <= 0 ? 0 : clampToInt((std::int64_t{seconds_left} + 59) / 60);
}

int Comm_ArenaRewardCountdown(int seconds_of_day) {
    const int left = kArenaRewardHour * 3600 - seconds_of_day;
    // At 21:00 exactly nothing is left, so a full 86400 seconds is returned.
    return left > 0 ? left : left + kSecondsPerDay;
}

bool Comm_ArenaBestRankReached(int milestone_rank, int best_rank) {
    return best_rank > 0 && milestone_rank >= best_rank;
}

bool Comm_ArenaScoreReached(int milestone_score, int score) {
    return milestone_score <= score;
}

bool Comm_ArenaMilestoneClaimable(bool reached, int id, std::int32_t claimed) {
    return reached && id >= 1 && id <= 32 && !hasBit(claimed, id - 1);
}

}  // namespace korvane
