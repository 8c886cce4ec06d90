/*
 * Plays the citadel war from the side of a red player: roads, marches, battles for positions,
 * recovery and the end of a round. A march goes through in two requests, first a road to be
 * approved, then the order itself, and the team arrives when the clock has moved on. A battle on
 * arrival is announced by a push and then either left to the server or reported by the client. The
 * map belongs to the world and the teams to the role, so tests set up a situation by editing both
 * and read the outcome through queries.
 */
#include "sandbox/features/citadel/Citadel.h"
#include "tests/support/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

class CitadelTest : public support::SandboxTest {
protected:
    void SetUp() override {
        logIn(kVeteran);
        ask<RemoteArenaPlayerInfo>(REMOTE_ARENA_PLAYER_INFO);
    }

    // Gives an empty team when the number is not found, so a missing team shows up as wrong values
    // in the checks that follow.
    RemoteArenaTeam team(const RemoteArenaPlayerInfo& info, int no) {
        for (const auto& each : info.teams().list()) {
            if (each.no() == no) return each;
        }
        return {};
    }

    // Proposes a road for a red team and returns the verdict, whose result is 1 for approved and 0
    // for refused. The target is set on the message itself and the road on its one entry, so the
    // two can disagree, which one case below makes use of. From 0 means from home.
    RemoteArenaPosCheckList check(int target, std::vector<int> road, int no = 1, int from = 0) {
        RemoteArenaPosCheckList ask_for;
        ask_for.set_index(target);
        auto& proposal = *ask_for.add_list();
        proposal.set_index(from);
        proposal.set_team_no(no);
        proposal.set_holder(RA_GROUP_RED);
        proposal.set_size(static_cast<int>(road.size()));
        for (const int pos : road) proposal.mutable_array()->add_array(pos);
        return ask<RemoteArenaPosCheckList>(REMOTE_ARENA_CHECK_ROAD, ask_for);
    }

    // Names just a team and a target. The road comes from a check approved beforehand, without
    // which the order fails.
    Reply march(int target, int no = 1) {
        RemoteArenaFastInfo order;
        order.set_no(no);
        order.set_pos_index(target);
        return request(REMOTE_ARENA_MARCH, order);
    }

    // Positions count from 1 and the list from 0, so position 2 is entry 1. The edits of the map
    // below use the same shift.
    int holderOf(int pos) { return ask<RemoteArenaPosSimpleList>(REMOTE_ARENA_POS_SIMPLE_LIST).list(pos - 1).holder(); }
};

TEST_F(CitadelTest, TheVeteranFightsForRedWithTwoTeamsAtHomeAndBattlesToReadOver) {
    const auto info = ask<RemoteArenaPlayerInfo>(REMOTE_ARENA_PLAYER_INFO);
    EXPECT_EQ(info.group(), RA_GROUP_RED);
    for (const int no : {1, 2}) {
        EXPECT_EQ(team(info, no).status(), RA_TEAM_STATUS_CAN_MARCH) << no;
        EXPECT_EQ(team(info, no).pos_index(), 0) << no;
    }
    std::vector<std::int64_t> first;
    std::vector<std::int64_t> second;
    edit([&](Role& role) {
        for (const auto id : role.lineUp(BATTLE_LIST_TYPE_REMOTE_ARENA_TEAM1).id_heros().array()) first.push_back(id);
        for (const auto id : role.lineUp(BATTLE_LIST_TYPE_REMOTE_ARENA_TEAM2).id_heros().array()) second.push_back(id);
    });
    // The line-up has three places, and a hero id of 0 marks an empty one.
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[2], 0) << "a place left to fill at home";
    for (const auto id : {second[0], second[1]}) {
        EXPECT_NE(id, 0);
        EXPECT_EQ(std::ranges::count(first, id), 0) << "no hero stands in both teams";
    }
    const auto records = ask<RemoteArenaBattleRecordList>(REMOTE_ARENA_BATTLE_RECORD);
    ASSERT_EQ(records.list_size(), 3);
    int now = 0;
    edit([&](Role& role) { now = role.world.now(); });
    EXPECT_EQ(now - records.list(0).time(), 90) << "the latest first";
    // Two of the three battles on record were won.
    EXPECT_EQ(ask<RemoteArenaGroupInfo>(REMOTE_ARENA_GROUP_INFO).honor(), 2 * kCitadelHonorPerWin);
    const auto map = ask<RemoteArenaPosSimpleList>(REMOTE_ARENA_POS_SIMPLE_LIST);
    ASSERT_EQ(map.list_size(), 21);
    EXPECT_EQ(map.list(1).holder(), 0);
    // Entry 10 is position 11.
    EXPECT_EQ(map.list(10).holder(), RA_GROUP_GREEN);
}

TEST_F(CitadelTest, OnlyARoadThroughTheSidesPositionsIsApproved) {
    struct Case {
        const char* name;
        int target;
        std::vector<int> road;
        int no;
        int result;
    };
    // The target itself may be nobody's, but the positions on the way must be held by the side. So
    // {2} is approved for target 2, while {2, 3} fails at the unheld 2 in between. The road {18}
    // is fine for the second team's target 18 and wrong for target 2, where it does not end.
    const Case cases[] = {
        {"next to home", 2, {2}, 1, 1}, {"through a position nobody holds", 3, {2, 3}, 1, 0},
        {"a jump", 5, {5}, 1, 0},       {"not ending at the target", 2, {18}, 1, 0},
        {"an empty road", 2, {}, 1, 0}, {"the second team", 18, {18}, 2, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(check(c.target, c.road, c.no).result(), c.result) << c.name;
    // Empties the places of the second team. The same road to 2 was approved for the first team
    // above, so the missing heroes are what turns it down.
    edit([](Role& role) {
        for (auto& id : *role.lineUp(BATTLE_LIST_TYPE_REMOTE_ARENA_TEAM2).mutable_id_heros()->mutable_array()) id = 0;
    });
    EXPECT_EQ(check(2, {2}, 2).result(), 0) << "a team without a line-up waits at home";
    // The first team had a road to 2 approved above, but that does not serve for 5, which was
    // refused.
    EXPECT_TRUE(march(5).failed()) << "a march needs a road approved for its target";
}

TEST_F(CitadelTest, ATeamFightsOnlyWhereItsSideDoesNotHoldAndTheBattleDecidesTheHolder) {
    // How the arrival goes on: no battle at all, a battle the server decides, or one the client
    // plays and reports as won or lost.
    enum class End { None, Server, Won, Lost };
    struct Case {
        const char* name;
        int holder;
        int no;
        End end;
        // Who holds position 2 once the case is through, followed by the state of the marching
        // team and where it stands; 0 is home.
        int holder_after;
        RemoteArenaTeamStatus status_after;
        int pos_after;
    };
    // A battle leaves the team in PREPARE whether won or lost, but a loss also sends it home and
    // leaves the holder as it was. Moving onto red's own position skips the battle, and the team
    // can march on at once.
    const Case cases[] = {
        {"nobody's, left to the server", 0, 1, End::Server, RA_GROUP_RED, RA_TEAM_STATUS_PREPARE, 2},
        {"nobody's, by the second team", 0, 2, End::Server, RA_GROUP_RED, RA_TEAM_STATUS_PREPARE, 2},
        {"red's own: no battle", RA_GROUP_RED, 1, End::None, RA_GROUP_RED, RA_TEAM_STATUS_CAN_MARCH, 2},
        {"green's, played and won", RA_GROUP_GREEN, 1, End::Won, RA_GROUP_RED, RA_TEAM_STATUS_PREPARE, 2},
        {"green's, played and lost: home", RA_GROUP_GREEN, 2, End::Lost, RA_GROUP_GREEN, RA_TEAM_STATUS_PREPARE, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case begins with a fresh map and fresh teams; otherwise position 2 and the teams
        // would keep what the case before left behind.
        edit([&](Role& role) {
            role.world.get(kCitadelMap).Clear();
            role.get(kCitadelTeams).Clear();
        });
        // The query is made for its effect: it fills the map that was just cleared. Without it the
        // next edit would reach for an entry that does not exist.
        holderOf(2);
        edit([&](Role& role) { role.world.get(kCitadelMap).mutable_list(1)->set_holder(c.holder); });
        // Records and honor are not cleared between the cases, so they are compared as
        // differences.
        const auto reports = ask<RemoteArenaBattleRecordList>(REMOTE_ARENA_BATTLE_RECORD).list_size();
        const auto honor = ask<RemoteArenaGroupInfo>(REMOTE_ARENA_GROUP_INFO).honor();
        ASSERT_EQ(check(2, {2}, c.no).result(), 1);
        ASSERT_FALSE(march(2, c.no).failed());
        heard.clear();
        // The road has one position and so takes one step; the extra second puts the clock past
        // the arrival.
        wait(kCitadelStepSeconds + 1);
        const auto arrived = std::ranges::count(heardCommands(), BATTLE_BEGIN_LOAD);
        ASSERT_EQ(arrived, c.end == End::None ? 0 : 1);
        if (c.end != End::None) {
            const auto table = pushed<TableTeamInfo>(BATTLE_BEGIN_LOAD);
            EXPECT_EQ(table.type(), TABLE_TYPE_REMOTE_CHALLENGE);
            EXPECT_EQ(table.enemy_team_id(), 8009) << "the war's own ground";
            ASSERT_EQ(table.players().list_size(), 2);
            EXPECT_GT(table.players().list(0).info().mercenary_list().mercenary_info_size(), 0) << "the team's heroes";
            // The two players are one from each side.
            EXPECT_NE(table.players().list(0).info().group(), table.players().list(1).info().group());
            if (c.end == End::Server) {
                request(BATTLE_CLIENT_LOAD_OK_RA);
            } else {
                BattleSingleFinish report;
                // The key comes with the push, as no request of the player started this battle.
                report.set_key(table.key());
                report.set_win(c.end == End::Won ? 1 : 0);
                const auto result = korvane::RESP<BattleResult>(request(TABLE_SINGLE_RESULT, report).body);
                ASSERT_EQ(result.remote_me_array().array_size(), 1);
                // The reply carries a single number, the honor gained, which is 0 after a loss.
                EXPECT_EQ(result.remote_me_array().array(0).value(), c.end == End::Won ? kCitadelHonorPerWin : 0);
            }
            if (c.holder_after == RA_GROUP_RED) {
                EXPECT_EQ(pushed<RemoteArenaPosInfo>(REMOTE_ARENA_TEAM_SCORE_CHANGE).holder(), RA_GROUP_RED)
                    << "the position's detail hears its new holder";
            }
        }
        // Red holding the position is not enough to count as a win: in the case without a battle
        // red held it before, and neither honor nor a record is due.
        const bool won = c.holder_after == RA_GROUP_RED && c.end != End::None;
        EXPECT_EQ(holderOf(2), c.holder_after);
        const auto after = team(ask<RemoteArenaPlayerInfo>(REMOTE_ARENA_PLAYER_INFO), c.no);
        EXPECT_EQ(after.status(), c.status_after);
        EXPECT_EQ(after.pos_index(), c.pos_after);
        const auto records = ask<RemoteArenaBattleRecordList>(REMOTE_ARENA_BATTLE_RECORD);
        // A lost battle is recorded too; just the march without a battle adds nothing.
        EXPECT_EQ(records.list_size(), reports + (c.end == End::None ? 0 : 1));
        if (c.end != End::None) {
            EXPECT_EQ(records.list(0).win(), won ? 1 : 0);
        }
        EXPECT_EQ(ask<RemoteArenaGroupInfo>(REMOTE_ARENA_GROUP_INFO).honor(), honor + (won ? kCitadelHonorPerWin : 0));
    }
}

TEST_F(CitadelTest, AMarchArrivesFightsAndTakesThePosition) {
    int start = 0;
    // Taken before the order, so the arrival time can be checked exactly; the clock does not move
    // until the wait below.
    edit([&](Role& role) { start = role.world.now(); });
    ASSERT_EQ(check(2, {2}).result(), 1);
    const auto reply = march(2);
    ASSERT_FALSE(reply.failed());
    const auto marching = team(korvane::RESP<RemoteArenaPlayerInfo>(reply.body), 1);
    EXPECT_EQ(marching.status(), RA_TEAM_STATUS_MARCHING);
    // The position is already the target while the team is still on its way, so the status has to
    // tell whether it has arrived.
    EXPECT_EQ(marching.pos_index(), 2);
    EXPECT_EQ(marching.arrive_time(), start + kCitadelStepSeconds);
    EXPECT_TRUE(march(2).failed()) << "the road was used";

    heard.clear();
    wait(kCitadelStepSeconds + 1);
    EXPECT_EQ(pushed<TableTeamInfo>(BATTLE_BEGIN_LOAD).type(), TABLE_TYPE_REMOTE_CHALLENGE);
    // Leaves the battle to the server, which decides it for red here.
    request(BATTLE_CLIENT_LOAD_OK_RA);
    EXPECT_EQ(pushed<RemoteArenaPosSimple>(REMOTE_ARENA_POS_SIMPLE).index(), 2);
    EXPECT_EQ(holderOf(2), RA_GROUP_RED);
    const auto after = team(ask<RemoteArenaPlayerInfo>(REMOTE_ARENA_PLAYER_INFO), 1);
    EXPECT_EQ(after.status(), RA_TEAM_STATUS_PREPARE);
    EXPECT_EQ(after.pos_index(), 2);

    // Recovering: ending it costs a diamond per 30 s begun.
    const auto diamonds = owned(REWARD_TYPE_POINT);
    Int32IDValue recover;
    recover.set_id(2);
    recover.set_value(1);
    const auto ready = team(ask<RemoteArenaPlayerInfo>(REMOTE_ARENA_CLEAN_CD, recover), 1);
    EXPECT_EQ(ready.status(), RA_TEAM_STATUS_CAN_MARCH);
    // Two diamonds at one per 30 s begun mean that more than 30 and at most 60 seconds were left.
    EXPECT_EQ(owned(REWARD_TYPE_POINT), diamonds - 2);
    // The team is ready again, so there is no recovery left to end.
    EXPECT_TRUE(request(REMOTE_ARENA_CLEAN_CD, recover).failed());

    // From 2, now red, on to 3 through it.
    EXPECT_EQ(check(3, {3}, 1, 2).result(), 1);
}

TEST_F(CitadelTest, ASpeedUpCostsADiamondPerTwoMinutesBegunAndArrivesAtOnce) {
    // Shows that position 2 starts out as nobody's, and has the map filled before the next line
    // edits it.
    ASSERT_EQ(holderOf(2), 0);
    edit([](Role& role) { role.world.get(kCitadelMap).mutable_list(1)->set_holder(RA_GROUP_RED); });
    ASSERT_EQ(check(2, {2}).result(), 1);
    ASSERT_FALSE(march(2).failed());
    const auto diamonds = owned(REWARD_TYPE_POINT);
    RemoteArenaFastInfo order;
    order.set_no(1);
    const auto arrived = team(ask<RemoteArenaPlayerInfo>(REMOTE_ARENA_MARCH_SPEED_UP, order), 1);
    // One diamond fits a single step that takes no more than two minutes. No time is waited here;
    // the reply itself already shows the team arrived.
    EXPECT_EQ(owned(REWARD_TYPE_POINT), diamonds - 1);
    EXPECT_EQ(arrived.status(), RA_TEAM_STATUS_CAN_MARCH) << "its own side's position: no battle";
    EXPECT_EQ(arrived.pos_index(), 2);
    // With the march over there is nothing left to speed up.
    EXPECT_TRUE(request(REMOTE_ARENA_MARCH_SPEED_UP, order).failed());
}

TEST_F(CitadelTest, ARoundsEndTellsARoleOnTheMapThatTheWarIsOver) {
    // The clock starts at noon; the rounds run from twenty past each afternoon hour to its end. Each case takes an
    // hour of its own.
    int hour = 0;
    // Moves the clock to a minute of the current hour by advancing the difference. After a case
    // ends at minute 61, at 3660 s, minute 30 of the next hour is 5400 s, so the clock advances
    // 1740 s. The minutes must rise from call to call, since a smaller one would mean going back.
    const auto at = [&](int minutes) {
        clock.advance((hour * 60 + minutes) * 60.0 - clock.monotonic());
        sandbox.settle();
    };
    const auto over = [&] { return std::ranges::count(heardCommands(), REMOTE_ARENA_BATTLE_OVER); };
    struct Case {
        const char* what;
        int enter;
        int entries;
        bool leaves;
        int over_at_end;
    };
    // Entering at minute 10 comes before the round opens at 20, and such a role is not told even
    // if it stays to the end. Entering twice still brings one notice, not two.
    for (const auto& c : {Case{"before the round", 10, 1, false, 0}, Case{"in the round", 30, 1, false, 1},
                          Case{"left before its end", 30, 1, true, 0}, Case{"entered twice", 40, 2, false, 1}}) {
        SCOPED_TRACE(c.what);
        at(c.enter);
        for (int i = 0; i < c.entries; ++i) request(REMOTE_ARENA_BATTLE_ENTER_UI);
        if (c.leaves) request(REMOTE_ARENA_BATTLE_LEAVE_UI);
        heard.clear();
        at(59);
        EXPECT_EQ(over(), 0) << "the round still runs";
        // One minute past the hour, so the end of the round lies behind; the clock is then still
        // short of the next case's entry.
        at(61);
        EXPECT_EQ(over(), c.over_at_end);
        // A role that was not told may still be on the map, and leaving keeps that from spilling
        // into the next case.
        if (c.over_at_end == 0) request(REMOTE_ARENA_BATTLE_LEAVE_UI);
        ++hour;
    }
}

}  // namespace
}  // namespace sandbox
