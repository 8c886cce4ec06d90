#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/protobuf/logic/RemoteArena.pb.h"

namespace korvane::citadel {

/// The team that the position detail's action panel stands for, and its state; no team and 0 when none counts.
struct Chosen {
    int status = 0;
    std::optional<LogicMsg_pb::RemoteArenaTeam> team;
};
Chosen chooseTeam(const LogicMsg_pb::RemoteArenaTeamList& teams, int pos);

/// The one part of the detail's action panel that shows for a chosen state.
enum class ActionPart { Nothing, Run, March, Battle };
ActionPart partFor(int status);

/// Whether the march pop-up for a position lists a team: one free to march, one at that position, or one fighting
/// elsewhere (which may leave its battle for it).
bool listedForMarch(const LogicMsg_pb::RemoteArenaTeam& team, int pos);

/// A row of a position's occupants: whose team it shows.
struct Occupant {
    std::int64_t account_id = 0;
    int no = 0;
};
/// The row that a leaving team takes with it: the first of that player's rows with the same team number.
std::optional<std::size_t> leavingRow(const std::vector<Occupant>& rows, const LogicMsg_pb::RemoteArenaTeam& team);

/// The ranks that the exploit cards show: the player's and the next, or the player's twice at the top. A rank that
/// the table lacks falls to the nearest one below it, or to the first; one beyond `highest`, the table's top, to it.
std::pair<int, int> exploitRanks(int military_rank, int highest, const std::function<bool(int rank)>& has_row);

/// A table's hundredths of a percent as "102%" or "102.5%".
std::string percentOf(int hundredths);

}  // namespace korvane::citadel
