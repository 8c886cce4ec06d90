#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/comm/GuildGames.h"
#include "app/protobuf/logic/League.pb.h"

/// The guild war's rules that the tab, the map and the house layer share.
namespace korvane::league_war {

using GuildGames::kHouses;
/// Seats of a house: twelve in the first, six in the others.
using GuildGames::seatsOf;

/// Whether the daily window is open at that hour and minute: its first and last minute belong to it.
bool windowOpen(const LogicMsg_pb::LeagueBattleOpenConfig& config, int hour, int minute);
/// Whether the weekday (1 Sunday to 7 Saturday) is one of the open days.
bool openDay(const LogicMsg_pb::LeagueBattleOpenConfig& config, int weekday);
/// A minute as two digits.
std::string twoDigits(int minute);

/// The side of a guild in the list, or null.
const LogicMsg_pb::BattleLeagueInfo* sideOf(const LogicMsg_pb::BattleLeagueInfoList& list, std::int64_t league_id);
/// A side's share of a house, or null.
const LogicMsg_pb::LeagueBattlePos* houseOf(const LogicMsg_pb::BattleLeagueInfo& side, int house);
/// How many players of the side sit in the house.
int playersIn(const LogicMsg_pb::BattleLeagueInfo& side, int house);
/// The house in which the player sits for his guild, if any.
std::optional<int> ownHouse(const LogicMsg_pb::BattleLeagueInfoList& list, std::int64_t league_id,
                            std::int64_t account_id);

/// What the map's timer shows: the start while it lies ahead, else the player's cooldown, else nothing.
struct Countdown {
    enum class Kind { None, Start, Cooldown };
    Kind kind = Kind::None;
    std::int64_t seconds = 0;
};
Countdown countdown(std::int64_t start_time, std::int64_t cooldown_until, std::int64_t now);

}  // namespace korvane::league_war
