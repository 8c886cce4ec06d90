#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "app/protobuf/logic/LogicEnums.pb.h"

// The war map's fixed graph of 21 positions and the walks over it: which positions a side reaches and which road a
// team would take to a tapped position. The server judges every road; these only propose.
namespace korvane::RAMapHelper {

inline constexpr int kFirstPos = 1;
inline constexpr int kLastPos = 21;

/// The holder of each known position, keyed by position; absent until the first full list arrives.
using Holders = std::map<int, int>;
using HoldersRef = const std::optional<Holders>&;

/// A proposed road: the positions in walking order, the target last, and its length. No length means no road.
struct Road {
    std::vector<int> array;
    std::optional<int> size;
    bool operator==(const Road&) const = default;
};

/// Where a team stands and what it is doing, as far as the road finder cares.
struct TeamSpot {
    int pos_index = 0;
    std::optional<LogicMsg_pb::RemoteArenaTeamStatus> status;
};

bool isPosition(int pos);
/// The home position of a side, or 0 for a side without one.
int homeOf(int side);
bool isHome(int pos);
/// A position's neighbours in ascending order; none for a number off the map.
std::span<const int> neighbours(int pos);

LogicMsg_pb::RemoteArenaLevelTypes checkPosInfo(int pos);
/// Whether the list holds the position for the side.
bool checkState(HoldersRef list, int side, int pos);
bool checkSameNum(std::span<const int> sequence, int pos);

/// The side's territory joined to its home and the frontier around it, in the order walked.
std::vector<int> checkNoGary(HoldersRef list, int side);
std::vector<int> showCanNoGrayPos(HoldersRef list, int side);

/// Every road from the start to the target through the side's positions, in the order found.
std::vector<std::vector<int>> checkCanFindRoad(HoldersRef list, int side, int start, int target);
/// The shortest road under 10 positions, the earliest of equals.
Road findNearlyRoad(const std::vector<std::vector<int>>& roads);

Road checkCanRoad(HoldersRef list, int side, int target);
Road checkCanRoadRand(HoldersRef list, int side, const TeamSpot& team, int target);

/// The road a team's proposal carries for a tap on the target: from home when it stands on a home, none while it
/// recovers or has no record yet.
Road proposeRoad(HoldersRef list, int side, const TeamSpot* team, int target);

}  // namespace korvane::RAMapHelper
