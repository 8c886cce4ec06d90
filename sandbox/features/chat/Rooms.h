#pragma once

// The team rooms. Bots invite in the chat to three of their own: one open, one behind a password, one full.

#include <optional>
#include <string>

#include "app/protobuf/logic/Table.pb.h"
#include "sandbox/core/Role.h"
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

/// Whether the role's apart-group run, begun by the start, is a team one; absent when none is begun.
std::optional<bool> apartRunIsTeam(Role& role);
void endApartRun(Role& role);
/// The room that the role sits in, if any.
std::optional<LogicMsg_pb::TableTeamInfo> roomOfRole(Role& role);

}  // namespace sandbox
