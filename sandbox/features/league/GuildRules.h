#pragma once

// What the guild's handlers share: its records, its ranks, its log and joining and leaving it.

#include <cstdint>

#include "sandbox/Feature.h"
#include "sandbox/features/league/Leagues.h"

namespace sandbox::guild_rules {

/// A guild's record by its id; refuses one that does not exist.
LeagueInfo& guildRecord(World& world, std::int64_t id);
/// What the guild keeps beside its record, made empty the first time it is asked for.
Guild& guildState(World& world, std::int64_t id);

LeaguePosTypes positionOf(Role& role);
/// Refuses a common member.
void requireOfficer(Role& role);
/// Refuses anyone but the head.
void requireHead(Role& role);

/// The level of one of the guild's technologies, 0 when it has none.
int techLevel(const Guild& guild, int tech_id);
/// How many members a guild of that level takes.
int memberMax(int guild_level);

/// Adds a line to the guild's log, which keeps the newest.
void addLog(Role& role, Guild& guild, const Words& words);
LeagueSimpleInfo simpleInfo(const LeagueInfo& info);
/// Tells every other member's client of the changed record.
void announce(Role& role, const LeagueInfo& info);

/// Makes the role a member in that position; his applications everywhere end.
void enrol(Role& member, LeagueInfo& info, LeaguePosTypes pos);
/// Takes the role out of his guild, and from its meeting's seats.
void release(Role& member);
bool hasRoom(const LeagueInfo& info);

/// Finding, founding, joining and leaving a guild.
void addJoining(Rules& rules);
/// The notice, the log, the members' ranks, the impeachment and the applicants.
void addMembers(Rules& rules);
/// The technologies and the donations to them.
void addTechnology(Rules& rules);

}  // namespace sandbox::guild_rules
