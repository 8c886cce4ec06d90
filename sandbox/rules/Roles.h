#pragma once

#include <string>

#include "sandbox/core/World.h"

// How roles come into being.

namespace sandbox {

inline constexpr auto kVeteran = "veteran";
/// The veteran's like in all but his name and his guild: he belongs to none, for what a player outside every guild
/// meets. Only those who ask for him have him.
inline constexpr auto kLoner = "loner";
/// The veteran's seat on the ladder, which his sample mail reports from yesterday.
inline constexpr int kVeteranLadderRank = 12;
/// A second account, some way into the game: its special hero is a locked record, and of two heroes it has no
/// record of, it holds all the pieces of one and too few of the other.
inline constexpr auto kCadet = "cadet";
inline constexpr int kBotCount = 24;

/// A nameless role at level 1, with its first hero armed and in every line-up, and the opening battle still due.
Role& createRole(World& world, const std::string& account, int hero_type);
/// The veteran, or with `kLoner` his guildless like.
Role& createVeteran(World& world, const std::string& account = kVeteran);
Role& createCadet(World& world);

/// A role that no client plays, to fill a seat. `number` runs from 1, the strongest, to `kBotCount`.
Role& bot(World& world, int number);
/// The bot's name, without bringing it into being: its role's once it has one, else the one that it will have.
std::string botName(World& world, int number);
bool isBot(std::string_view account);

/// Gives the role a name. Refuses one that is blank, too long or taken.
void giveName(Role& role, const std::string& name);

/// Lets the time since the role's last request take effect.
void catchUp(Role& role);

}  // namespace sandbox
