#pragma once

#include "sandbox/core/Records.h"

namespace sandbox {

class Role;
class World;

/// The war map's holders, which every role shares.
inline const Record<RemoteArenaPosSimpleList> kCitadelMap{"citadel_map"};
/// A role's side and its two war teams.
inline const Record<RemoteArenaPlayerInfo> kCitadelTeams{"citadel_teams"};
/// The roads the server last approved for a role's teams, by team number.
inline const Record<RemoteArenaPosCheckList> kCitadelRoads{"citadel_roads"};

/// While a role stands on the map, the time at which the round it stands in ends; 0 off the map.
inline const Record<Int32Value> kCitadelOnMap{"citadel_on_map"};
/// A role's war battles, the latest first.
inline const Record<RemoteArenaBattleRecordList> kCitadelRecords{"citadel_records"};
/// A role's merit in the war.
inline const Record<RemoteArenaGroupInfo> kCitadelStanding{"citadel_standing"};

/// A role's side and its two war teams, made at home on first need, their power and readiness following the
/// line-ups.
RemoteArenaPlayerInfo& citadelTeams(Role& role);

/// Merit for a position taken.
inline constexpr int kCitadelHonorPerWin = 250;

/// Seconds a team spends on each position of its road.
inline constexpr int kCitadelStepSeconds = 20;
/// Seconds a team recovers after a battle.
inline constexpr int kCitadelRecovery = 60;

}  // namespace sandbox
