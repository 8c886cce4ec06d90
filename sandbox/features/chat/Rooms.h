#pragma once

// The team rooms to which bots invite in the chat: one open, one behind a password, one full.

#include <string>

#include "sandbox/core/World.h"

namespace sandbox {

inline constexpr int kOpenRoom = 7001;
inline constexpr int kLockedRoom = 7002;
inline constexpr int kFullRoom = 7003;
/// The word that opens the locked room.
inline constexpr auto kRoomPassword = "1234";

/// Where the web service keeps the recording that bots send.
std::string botVoiceUrl(const World& world);
/// The guild that the bots invite to: the first of theirs.
std::int64_t invitingGuild(World& world);

}  // namespace sandbox
