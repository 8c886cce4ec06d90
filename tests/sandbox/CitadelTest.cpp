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

    RemoteArenaTeam team(const RemoteArenaPlayerInfo& info, int no) {
        for (const auto& each : info.teams().list()) {
            if (each.no() == no) return each;
        }
        return {};
    }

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

    Reply march(int target, int no = 1) {
        RemoteArenaFastInfo order;
        order.set_no(no);
        order.set_pos_index(target);
        return request(REMOTE_ARENA_MARCH, order);
    }

    int holderOf(int pos) { return ask<RemoteArenaPosSimpleList>(REMOTE_ARENA_POS_SIMPLE_LIST).list(pos - 1).holder(); }
};

TEST_F(CitadelTest, TheVeteranFightsForRedWithItsFirstTeamReadyAndTheSecondWaiting) {
    const auto info = ask<RemoteArenaPlayerInfo>(REMOTE_ARENA_PLAYER_INFO);
    EXPECT_EQ(info.group(), RA_GROUP_RED);
    EXPECT_EQ(team(info, 1).status(), RA_TEAM_STATUS_CAN_MARCH);
    EXPECT_EQ(team(info, 2).status(), RA_TEAM_STATUS_EMPTY);
    EXPECT_EQ(team(info, 1).pos_index(), 0);
    const auto map = ask<RemoteArenaPosSimpleList>(REMOTE_ARENA_POS_SIMPLE_LIST);
    ASSERT_EQ(map.list_size(), 21);
    EXPECT_EQ(map.list(1).holder(), 0);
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
    const Case cases[] = {
        {"next to home", 2, {2}, 1, 1}, {"through a position nobody holds", 3, {2, 3}, 1, 0},
        {"a jump", 5, {5}, 1, 0},       {"not ending at the target", 2, {18}, 1, 0},
        {"an empty road", 2, {}, 1, 0}, {"a team without a line-up", 2, {2}, 2, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(check(c.target, c.road, c.no).result(), c.result) << c.name;
    EXPECT_TRUE(march(5).failed()) << "a march needs a road approved for its target";
}

TEST_F(CitadelTest, AMarchArrivesFightsAndTakesThePosition) {
    int start = 0;
    edit([&](Role& role) { start = role.world.now(); });
    ASSERT_EQ(check(2, {2}).result(), 1);
    const auto reply = march(2);
    ASSERT_FALSE(reply.failed());
    const auto marching = team(korvane::RESP<RemoteArenaPlayerInfo>(reply.body), 1);
    EXPECT_EQ(marching.status(), RA_TEAM_STATUS_MARCHING);
    EXPECT_EQ(marching.pos_index(), 2);
    EXPECT_EQ(marching.arrive_time(), start + kCitadelStepSeconds);
    EXPECT_TRUE(march(2).failed()) << "the road was used";

    heard.clear();
    wait(kCitadelStepSeconds + 1);
    EXPECT_EQ(pushed<TableTeamInfo>(BATTLE_BEGIN_LOAD).type(), TABLE_TYPE_REMOTE_CHALLENGE);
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
    EXPECT_EQ(owned(REWARD_TYPE_POINT), diamonds - 2);
    EXPECT_TRUE(request(REMOTE_ARENA_CLEAN_CD, recover).failed());

    // From 2, now red, on to 3 through it.
    EXPECT_EQ(check(3, {3}, 1, 2).result(), 1);
}

TEST_F(CitadelTest, ASpeedUpCostsADiamondPerTwoMinutesBegunAndArrivesAtOnce) {
    ASSERT_EQ(holderOf(2), 0);
    edit([](Role& role) { role.world.get(kCitadelMap).mutable_list(1)->set_holder(RA_GROUP_RED); });
    ASSERT_EQ(check(2, {2}).result(), 1);
    ASSERT_FALSE(march(2).failed());
    const auto diamonds = owned(REWARD_TYPE_POINT);
    RemoteArenaFastInfo order;
    order.set_no(1);
    const auto arrived = team(ask<RemoteArenaPlayerInfo>(REMOTE_ARENA_MARCH_SPEED_UP, order), 1);
    EXPECT_EQ(owned(REWARD_TYPE_POINT), diamonds - 1);
    EXPECT_EQ(arrived.status(), RA_TEAM_STATUS_CAN_MARCH) << "its own side's position: no battle";
    EXPECT_EQ(arrived.pos_index(), 2);
    EXPECT_TRUE(request(REMOTE_ARENA_MARCH_SPEED_UP, order).failed());
}

}  // namespace
}  // namespace sandbox
