/*
 * Checks the map of 21 positions that three sides fight over: its graph, its levels, the positions
 * a side can reach and the roads proposed to a team. held() builds the record of who holds what,
 * which both the reach and the road rules take. Reach and roads start from a side's home and pass
 * through positions it holds, so the tests of the graph come first.
 */
#include <gmock/gmock.h>

#include "app/comm/RAMapHelper.h"

namespace korvane {
namespace {

using namespace RAMapHelper;
using namespace LogicMsg_pb;
using ::testing::ElementsAreArray;
using ::testing::UnorderedElementsAreArray;

// Writes an entry for each position, 0 for those nobody holds, which differs from an empty
// Holders. The zeros have to go in first or they would wipe out the side's positions.
Holders held(int side, std::initializer_list<int> positions) {
    Holders list;
    for (int pos = kFirstPos; pos <= kLastPos; ++pos) list[pos] = 0;
    for (const int pos : positions) list[pos] = side;
    return list;
}

// A link listed at one end only would let a walk go out but not come back, so each neighbour must
// name the position in return. Numbers just off the map, 0 and 22, have no neighbours.
TEST(RAMapHelper, TheGraphIsSymmetricAndAscending) {
    for (int pos = kFirstPos; pos <= kLastPos; ++pos) {
        const auto around = neighbours(pos);
        EXPECT_TRUE(std::ranges::is_sorted(around)) << pos;
        for (const int next : around) EXPECT_TRUE(checkSameNum(neighbours(next), pos)) << pos << "-" << next;
    }
    EXPECT_TRUE(neighbours(0).empty());
    EXPECT_TRUE(neighbours(22).empty());
}

// Homes 1, 8 and 15 have no level, and neither has 0, which is off the map. The level alone cannot
// tell the two apart.
TEST(RAMapHelper, LevelsFollowTheRings) {
    const std::pair<int, RemoteArenaLevelTypes> cases[] = {
        {1, RA_LEVEL_NONE},   {8, RA_LEVEL_NONE},    {15, RA_LEVEL_NONE}, {2, RA_LEVEL_LOW},   {16, RA_LEVEL_LOW},
        {3, RA_LEVEL_MIDDLE}, {20, RA_LEVEL_MIDDLE}, {7, RA_LEVEL_HIGH},  {21, RA_LEVEL_HIGH}, {0, RA_LEVEL_NONE},
    };
    for (const auto& [pos, level] : cases) EXPECT_EQ(checkPosInfo(pos), level) << pos;
}

// No list and an empty list both mean nothing is held, which leaves the two positions next to
// home. The order is checked as well: the walk goes on through held 2 and 3 before it lists 18,
// the other position next to home.
TEST(RAMapHelper, ReachablePositionsAreTheTerritoryAndItsFrontier) {
    struct Case {
        const char* name;
        std::optional<Holders> list;
        int side;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"no list, red", std::nullopt, RA_GROUP_RED, {2, 18}},
        {"empty list, blue", Holders{}, RA_GROUP_BLUE, {4, 9}},
        {"nothing held, green", held(RA_GROUP_RED, {}), RA_GROUP_GREEN, {11, 16}},
        {"red holds 2 and 3", held(RA_GROUP_RED, {2, 3}), RA_GROUP_RED, {2, 1, 3, 4, 5, 18}},
        {"another side's holdings", held(RA_GROUP_BLUE, {2, 3}), RA_GROUP_RED, {2, 18}},
        {"gray has no home", held(RA_GROUP_GRAY, {2}), RA_GROUP_GRAY, {}},
    };
    for (const auto& c : cases) EXPECT_THAT(showCanNoGrayPos(c.list, c.side), ElementsAreArray(c.expected)) << c.name;
}

TEST(RAMapHelper, TheWalkStopsPastTwentyPositions) {
    Holders all;
    for (int pos = kFirstPos; pos <= kLastPos; ++pos) all[pos] = RA_GROUP_RED;
    const auto reached = showCanNoGrayPos(all, RA_GROUP_RED);
    // The size together with the unordered match shows that each position is reached exactly once,
    // even though held positions link back to each other.
    EXPECT_EQ(reached.size(), 21U);
    std::vector<int> every;
    for (int pos = kFirstPos; pos <= kLastPos; ++pos) every.push_back(pos);
    EXPECT_THAT(reached, UnorderedElementsAreArray(every));
}

TEST(RAMapHelper, ProposedRoads) {
    const auto ready = [](int pos) { return TeamSpot{pos, RA_TEAM_STATUS_CAN_MARCH}; };
    const auto fighting = [](int pos) { return TeamSpot{pos, RA_TEAM_STATUS_BATTLE}; };
    struct Case {
        const char* name;
        std::optional<Holders> list;
        std::optional<TeamSpot> team;
        int target;
        // The road leaves out the start and includes the target, and the number is its length: 2,
        // 5, 20 is 3 steps.
        Road expected;
    };
    const Case cases[] = {
        {"from home through held positions", held(RA_GROUP_RED, {2, 5}), ready(0), 20, {{2, 5, 20}, 3}},
        {"the earlier of two equal roads", held(RA_GROUP_RED, {2, 3, 4, 5}), ready(0), 8, {{2, 3, 4, 8}, 4}},
        {"next to home", held(RA_GROUP_RED, {}), ready(0), 18, {{18}, 1}},
        {"out of reach", held(RA_GROUP_RED, {}), ready(0), 7, {}},
        {"no list at all", std::nullopt, ready(0), 2, {{2}, 1}},
        {"standing on a foreign home routes from the own", held(RA_GROUP_RED, {2}), ready(8), 3, {{2, 3}, 2}},
        {"standing on the own home", held(RA_GROUP_RED, {2}), ready(1), 3, {{2, 3}, 2}},
        {"from a held position", held(RA_GROUP_RED, {2, 5, 6}), ready(6), 3, {{5, 2, 3}, 3}},
        {"recovering proposes nothing", held(RA_GROUP_RED, {2}), TeamSpot{2, RA_TEAM_STATUS_PREPARE}, 3, {}},
        {"no record proposes nothing", held(RA_GROUP_RED, {2}), std::nullopt, 3, {}},
        {"no state proposes nothing", held(RA_GROUP_RED, {2}), TeamSpot{2, std::nullopt}, 3, {}},
        {"ready on a foreign position", held(RA_GROUP_RED, {2}), ready(3), 4, {{}, 0}},
        {"fighting next to a foreign target", held(RA_GROUP_RED, {2, 5}), fighting(3), 4, {{}, 0}},
        {"fighting, back into the territory", held(RA_GROUP_RED, {2}), fighting(3), 2, {{2}, 1}},
        {"back to where it stands", held(RA_GROUP_RED, {2, 3}), ready(3), 3, {{2, 3}, 2}},
        {"where it stands, nothing held around", held(RA_GROUP_RED, {3}), ready(3), 3, {}},
        {"a target off the map", held(RA_GROUP_RED, {2}), ready(0), 22, {}},
    };
    for (const auto& c : cases) {
        // Null stands for a team without a record. Otherwise the pointer leads into the case,
        // which outlives the call.
        const TeamSpot* team = c.team ? &*c.team : nullptr;
        EXPECT_EQ(proposeRoad(c.list, RA_GROUP_RED, team, c.target), c.expected) << c.name;
    }
}

// Of two roads of equal length the earlier wins, so the order in which roads are collected decides
// the result. The search starts from a bound of 10 that a road must beat: one of ten steps leaves
// the path empty with the length at 10, so a length above 0 does not prove that a road was found.
TEST(RAMapHelper, RoadChoiceKeepsTheFirstShortestUnderTen) {
    EXPECT_EQ(findNearlyRoad({}), Road{});
    EXPECT_EQ(findNearlyRoad({{1, 2, 3}, {4, 5}, {6, 7}}), (Road{{4, 5}, 2}));
    EXPECT_EQ(findNearlyRoad({std::vector<int>(10, 1)}), (Road{{}, 10}));
    EXPECT_EQ(findNearlyRoad({{1, 2}, {}}), (Road{{}, 0}));
}

}  // namespace
}  // namespace korvane
