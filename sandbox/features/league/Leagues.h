#pragma once

#include <cstdint>
#include <vector>

#include "sandbox/core/World.h"
#include "sandbox/features/league/Leagues.pb.h"

namespace sandbox {

inline const Record<Leagues> kLeagues{"leagues"};

/// The world's guilds. The first call founds a few that bots head, with ids above 2^53 as a live server's are.
Leagues& guildsOf(World& world);

/// The role's own guild's record; refuses a role without one.
LeagueInfo& ownGuild(Role& role);

/// The level of one of a guild's technologies, 0 when it has none.
int guildTechLevel(World& world, std::int64_t league_id, int tech_id);

/// The account ids of a guild's members, the head first.
std::vector<std::int64_t> guildMembers(World& world, std::int64_t league_id);

/// Tells every member's client but the role's own of the changed record.
void announceGuild(Role& role, const LeagueInfo& info);

/// Takes the role, not its head, out of its guild if it has one, as a member who leaves it.
void leaveAnyGuild(Role& role);
/// Makes a role a member of the world's guild at that place, from 0, in that position; it leaves its own first.
void joinGuild(Role& role, int place, LeaguePosTypes pos);

/// What the guild keeps beside its record: members, applicants, log, technology and the meeting's seats.
Guild& guildStateOf(World& world, std::int64_t league_id);

}  // namespace sandbox
