#include <limits>

#include <gmock/gmock.h>

#include "app/module/citadel/CitadelRules.h"

namespace korvane {
namespace {

using namespace citadel;
using namespace LogicMsg_pb;

RemoteArenaTeam team(int no, int status, int pos, std::int64_t account = 7) {
    RemoteArenaTeam record;
    record.set_account_id(account);
    record.set_no(no);
    record.set_status(static_cast<RemoteArenaTeamStatus>(status));
    record.set_pos_index(pos);
    return record;
}

RemoteArenaTeamList teams(std::initializer_list<RemoteArenaTeam> list) {
    RemoteArenaTeamList result;
    for (const auto& each : list) *result.add_list() = each;
    return result;
}

TEST(CitadelRules, TheActionPanelFollowsTheTeamThatCounts) {
    constexpr int here = 5;
    struct Case {
        const char* name;
        RemoteArenaTeamList list;
        ActionPart part;
        int chosen_no;
    };
    const std::vector<Case> cases = {
        {"both busy elsewhere", teams({team(1, RA_TEAM_STATUS_MARCHING, 7), team(2, RA_TEAM_STATUS_PREPARE, 9)}),
         ActionPart::Run, 0},
        {"a fight here outweighs an empty team",
         teams({team(1, RA_TEAM_STATUS_BATTLE, here), team(2, RA_TEAM_STATUS_EMPTY, 0)}), ActionPart::Battle, 1},
        {"recovering here, marching elsewhere",
         teams({team(1, RA_TEAM_STATUS_PREPARE, here), team(2, RA_TEAM_STATUS_MARCHING, 9)}), ActionPart::Nothing, 1},
        {"recovering here, the other ready",
         teams({team(1, RA_TEAM_STATUS_PREPARE, here), team(2, RA_TEAM_STATUS_CAN_MARCH, 0)}), ActionPart::Run, 2},
        {"marching here", teams({team(1, RA_TEAM_STATUS_CAN_MARCH, 0), team(2, RA_TEAM_STATUS_MARCHING, here)}),
         ActionPart::March, 2},
    };
    for (const auto& each : cases) {
        const auto chosen = chooseTeam(each.list, here);
        EXPECT_EQ(partFor(chosen.status), each.part) << each.name;
        EXPECT_EQ(chosen.team ? chosen.team->no() : 0, each.chosen_no) << each.name;
    }
}

TEST(CitadelRules, TheMarchPopUpListsFreeTeamsTeamsHereAndFightsElsewhere) {
    constexpr int here = 5;
    EXPECT_TRUE(listedForMarch(team(1, RA_TEAM_STATUS_EMPTY, 0), here));
    EXPECT_TRUE(listedForMarch(team(1, RA_TEAM_STATUS_CAN_MARCH, 3), here));
    EXPECT_TRUE(listedForMarch(team(1, RA_TEAM_STATUS_PREPARE, here), here));
    EXPECT_TRUE(listedForMarch(team(1, RA_TEAM_STATUS_BATTLE, 9), here));
    EXPECT_FALSE(listedForMarch(team(1, RA_TEAM_STATUS_MARCHING, 9), here));
    EXPECT_FALSE(listedForMarch(team(1, RA_TEAM_STATUS_PREPARE, 9), here));
}

TEST(CitadelRules, ALeavingTeamTakesItsOwnRowNotItsPlayersFirst) {
    const std::vector<Occupant> rows = {
        {.account_id = 3, .no = 1}, {.account_id = 7, .no = 1}, {.account_id = 7, .no = 2}};
    EXPECT_EQ(leavingRow(rows, team(2, RA_TEAM_STATUS_BATTLE, 5, 7)), 2u);
    EXPECT_EQ(leavingRow(rows, team(1, RA_TEAM_STATUS_BATTLE, 5, 7)), 1u);
    EXPECT_EQ(leavingRow(rows, team(2, RA_TEAM_STATUS_BATTLE, 5, 3)), std::nullopt);
}

TEST(CitadelRules, ExploitCardsShowTheRankAndTheNextOrTheTopTwice) {
    int asked = 0;
    const auto has = [&asked](int rank) {
        ++asked;
        return rank >= 1 && rank <= 10;
    };
    EXPECT_EQ(exploitRanks(3, 10, has), std::pair(3, 4));
    EXPECT_EQ(exploitRanks(10, 10, has), std::pair(10, 10));
    EXPECT_EQ(exploitRanks(0, 10, has), std::pair(1, 2));
    EXPECT_EQ(exploitRanks(14, 10, has), std::pair(10, 10));
    // A garbled rank at the top of an int walks down from the table's top, not through two thousand million ranks.
    asked = 0;
    EXPECT_EQ(exploitRanks(std::numeric_limits<int>::max(), 10, has), std::pair(10, 10));
    EXPECT_LE(asked, 3);
    EXPECT_EQ(percentOf(10200), "102%");
    EXPECT_EQ(percentOf(12000), "120%");
    EXPECT_EQ(percentOf(10250), "102.5%");
}

}  // namespace
}  // namespace korvane
