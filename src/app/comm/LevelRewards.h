#pragma once

#include <cstdint>

#include "app/comm/Bits.h"
#include "app/csv/rows/LevelRewardsRow.h"

/// The one-off rewards of the player's levels, which the welfare page lists and its badge counts.
namespace korvane::LevelRewards {

/// Whether the reward has been taken: bit (id - 1) of the player's `flag_level_rewards`.
inline bool claimed(std::int32_t flags, const LevelRewardsRow& reward) {
    return hasBit(flags, reward->id() - 1);
}

/// Whether the player's level has reached the reward and it has not been taken.
inline bool claimable(std::int32_t flags, int player_level, const LevelRewardsRow& reward) {
    return reward->level() <= player_level && !claimed(flags, reward);
}

}  // namespace korvane::LevelRewards
