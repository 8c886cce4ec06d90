#pragma once

#include <cstdint>

#include "sandbox/core/World.h"

namespace sandbox {

/// A war begins this long after the sign-up and lasts this long.
inline constexpr int kWarReadySeconds = 30;
inline constexpr int kWarSeconds = 300;

/// Ends the war of that guild, with its result to every member, once its time is up.
void settleGuildWarIfOver(World& world, std::int64_t league_id);
/// While held, no war ends when its time is up, only when it is told to.
void holdGuildWars(World& world, bool held);
/// Ends the war of that guild at once, with its result to every member.
void endGuildWar(World& world, std::int64_t league_id);

}  // namespace sandbox
