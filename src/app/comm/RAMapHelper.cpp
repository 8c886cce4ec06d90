/*
 * Answers what a side can reach on the war map and which road a team would take, with two
 * depth-first walks over one fixed graph. Both walks go on only through positions that the holder
 * list gives to the side, while the last position reached may be anyone's. A proposal first picks
 * its starting point, then collects roads and keeps the shortest. The order of the neighbour lists
 * fixes the order of the results and settles ties between roads of equal length.
 */
#include "app/comm/RAMapHelper.h"

#include <algorithm>
#include <array>

namespace korvane::RAMapHelper {
namespace {

using namespace LogicMsg_pb;

// Each link stands at both ends; each list ascends, which is the order of every walk.
const std::array<std::vector<int>, kLastPos + 1> kNeighbours = {{
    {},
    {2, 18},
    {1, 3, 5},
    {2, 4},
    {3, 5, 8},
    {2, 4, 6, 20},
    {5, 7, 12, 21},
    {6, 13, 14, 21},
    {4, 9},
    {8, 10, 12},
    {9, 11},
    {10, 12, 15},
    {6, 9, 11, 13},
    {7, 12, 14, 19},
    {7, 13, 20, 21},
    {11, 16},
    {15, 17, 19},
    {16, 18},
    {1, 17, 19},
    {13, 16, 18, 20},
    {5, 14, 19, 21},
    {6, 7, 14, 20},
}};

// The three lists share out the 18 positions that are not homes; the homes 1, 8 and 15 stand in
// none, so their level is `RA_LEVEL_NONE`.
constexpr std::array kLow = {4, 9, 2, 18, 11, 16};
constexpr std::array kMiddle = {3, 5, 6, 10, 12, 13, 17, 19, 20};
constexpr std::array kHigh = {7, 14, 21};

constexpr std::size_t kWalkLimit = 20;
constexpr std::size_t kRoadLimit = 10;
constexpr int kChoiceBound = 10;

void walkFrom(HoldersRef list, int side, int pos, std::vector<int>& answer) {
    // Repeats are kept out of the answer, so more than 20 entries means that all 21 positions are
    // in it and nothing is left to add.
    if (answer.size() > kWalkLimit) return;
    for (const int next : neighbours(pos)) {
        if (checkSameNum(answer, next)) continue;
        // Added before its holder is checked, which is how the frontier gets in. If red holds only
        // 2, the walk from home 1 gives 2, 1, 3, 5, 18: the others are listed but not walked
        // through.
        answer.push_back(next);
        if (checkState(list, side, next)) walkFrom(list, side, next, answer);
    }
}

void searchFrom(HoldersRef list, int side, int pos, int target, std::vector<int>& partial,
                std::vector<std::vector<int>>& roads) {
    if (partial.size() > kRoadLimit) return;
    for (const int next : neighbours(pos)) {
        if (next == target) {
            auto road = partial;
            road.push_back(target);
            roads.push_back(std::move(road));
            // Any road through the later neighbours would extend the same partial road by more
            // than one step, so stopping here loses no shorter one.
            return;
        }
        if (!checkState(list, side, next) || checkSameNum(partial, next)) continue;
        partial.push_back(next);
        searchFrom(list, side, next, target, partial, roads);
        // Takes the step back, so that the next neighbour extends the same partial road and the
        // position is free for other roads.
        partial.pop_back();
    }
}

}  // namespace

bool isPosition(int pos) {
    return pos >= kFirstPos && pos <= kLastPos;
}

int homeOf(int side) {
    switch (side) {
        case RA_GROUP_RED: return 1;
        case RA_GROUP_GREEN: return 15;
        case RA_GROUP_BLUE: return 8;
        default: return 0;
    }
}

bool isHome(int pos) {
    return pos == 1 || pos == 8 || pos == 15;
}

std::span<const int> neighbours(int pos) {
    // Keeps a number off the map from indexing outside the table; a walk from there simply finds
    // nothing.
    if (!isPosition(pos)) return {};
    return kNeighbours[static_cast<std::size_t>(pos)];
}

RemoteArenaLevelTypes checkPosInfo(int pos) {
    const auto in = [pos](const auto& levels) { return std::ranges::find(levels, pos) != levels.end(); };
    if (in(kLow)) return RA_LEVEL_LOW;
    if (in(kMiddle)) return RA_LEVEL_MIDDLE;
    if (in(kHigh)) return RA_LEVEL_HIGH;
    return RA_LEVEL_NONE;
}

bool checkState(HoldersRef list, int side, int pos) {
    if (!list) return false;
    const auto found = list->find(pos);
    // The test for a positive holder keeps a side of 0 from matching a position whose holder is 0.
    return found != list->end() && found->second > 0 && found->second == side;
}

bool checkSameNum(std::span<const int> sequence, int pos) {
    return std::ranges::find(sequence, pos) != sequence.end();
}

std::vector<int> checkNoGary(HoldersRef list, int side) {
    const int home = homeOf(side);
    if (home == 0) return {};
    const auto around = neighbours(home);
    // Before anything is known to be held, the side is offered just the positions next to its
    // home: 2 and 18 for red.
    if (!list || list->empty()) return {around.begin(), around.end()};
    std::vector<int> answer;
    walkFrom(list, side, home, answer);
    return answer;
}

std::vector<int> showCanNoGrayPos(HoldersRef list, int side) {
    return checkNoGary(list, side);
}

std::vector<std::vector<int>> checkCanFindRoad(HoldersRef list, int side, int start, int target) {
    std::vector<std::vector<int>> roads;
    if (!isPosition(start) || !isPosition(target)) return roads;
    // The start is not part of a road, so a target right beside it gives a road of one position,
    // the target itself.
    std::vector<int> partial;
    searchFrom(list, side, start, target, partial, roads);
    return roads;
}

Road findNearlyRoad(const std::vector<std::vector<int>>& roads) {
    if (roads.empty()) return {};
    Road chosen{.size = kChoiceBound};
    int bound = kChoiceBound;
    for (const auto& road : roads) {
        const int length = static_cast<int>(road.size());
        // Equal lengths are passed over, so for roads of 4, 3 and 3 positions the second is
        // chosen.
        if (length >= bound) continue;
        chosen = {.array = road, .size = length};
        bound = length;
    }
    return chosen;
}

Road checkCanRoad(HoldersRef list, int side, int target) {
    const int home = homeOf(side);
    if (home == 0) return {};
    return findNearlyRoad(checkCanFindRoad(list, side, home, target));
}

Road checkCanRoadRand(HoldersRef list, int side, const TeamSpot& team, int target) {
    const bool held = checkState(list, side, team.pos_index);
    // From a position that the side does not hold, only a team in battle may set out. An absent
    // status also compares unequal and ends here, with a length of 0 instead of none.
    if (!held && team.status != RA_TEAM_STATUS_BATTLE) return {.size = 0};
    auto roads = checkCanFindRoad(list, side, team.pos_index, target);
    if (!held) {
        // Fighting on a foreign position: a road straight out to another foreign one is no road at all.
        for (auto& road : roads) {
            if (!road.empty() && !checkState(list, side, road.front())) road.clear();
        }
    }
    return findNearlyRoad(roads);
}

Road proposeRoad(HoldersRef list, int side, const TeamSpot* team, int target) {
    if (team == nullptr || !team->status || *team->status == RA_TEAM_STATUS_PREPARE) return {};
    // A team without a position, or on any side's home, starts from its own side's home and not
    // from where it stands.
    if (team->pos_index == 0 || isHome(team->pos_index)) return checkCanRoad(list, side, target);
    return checkCanRoadRand(list, side, *team, target);
}

}  // namespace korvane::RAMapHelper
