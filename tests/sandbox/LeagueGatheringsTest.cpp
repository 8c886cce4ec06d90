#include "sandbox/features/league/Leagues.h"
#include "tests/support/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

class LeagueGatheringsTest : public support::SandboxTest {
protected:
    void logInAsMember() {
        sandbox.edit(kVeteran, [](Role& role) { joinGuild(role, 0, LEAGUE_POS_COMMON); });
        logIn(kVeteran);
    }
    int error(int cmd, const Message& body = Int32ID()) { return request(cmd, body).error; }
    PlayerOrRobotList seats() { return ask<PlayerOrRobotList>(LEAGUE_CHUEWUJIN_MEMBERS); }
    LeagueMemberInfo membership() {
        LeagueMemberInfo info;
        edit([&](Role& role) { info = role.get(kMembership); });
        return info;
    }
};

TEST_F(LeagueGatheringsTest, AFeastIsPaidOnlyWhenOneIsDueAndOnlyOnceForEachBattle) {
    logInAsMember();
    const auto diamonds = owned(REWARD_TYPE_POINT);
    const auto energy = owned(REWARD_TYPE_ENERGY);
    // The day's first feast is free: paying for it takes nothing.
    ask<Int32ID>(LEAGUE_EAT_COIN_PAY, PROTO<Int32ID>(2));
    EXPECT_EQ(owned(REWARD_TYPE_POINT), diamonds);
    EXPECT_EQ(membership().eat_coin_pay(), 0);

    edit([](Role& role) { role.get(kMembership).set_eat_coin(1); });
    ask<Int32ID>(LEAGUE_EAT_COIN_PAY, PROTO<Int32ID>(2));
    EXPECT_EQ(pushed<LeagueMemberInfo>(LEAGUE_MEMBER_SELF).eat_coin_pay(), 1);
    ask<Int32ID>(LEAGUE_EAT_COIN_PAY, PROTO<Int32ID>(1));
    EXPECT_EQ(owned(REWARD_TYPE_POINT), diamonds - 15);
    EXPECT_EQ(owned(REWARD_TYPE_ENERGY), energy) << "a payment not yet fought for is not charged twice";
    EXPECT_EQ(membership().eat_coin_pay(), 1);

    EXPECT_EQ(error(LEAGUE_EAT_COIN_PAY, PROTO<Int32ID>(3)), ERROR_REQUEST_PARAM_ERROR);
    edit([](Role& role) { role.get(kMembership).set_eat_coin_pay(0); });
    keep(REWARD_TYPE_POINT, 10);
    EXPECT_EQ(error(LEAGUE_EAT_COIN_PAY, PROTO<Int32ID>(2)), ERROR_POINT_NOT_ENOUGH);
}

TEST_F(LeagueGatheringsTest, OutsideAGuildThereIsNeitherFeastNorMeeting) {
    sandbox.createLoner();
    logIn(kLoner);
    EXPECT_EQ(error(LEAGUE_EAT_COIN_PAY, PROTO<Int32ID>(1)), ERROR_LEAGUE_NOT_IN);
    EXPECT_EQ(error(LEAGUE_CHUEWUJIN_MEMBERS), ERROR_LEAGUE_NOT_IN);
    EXPECT_EQ(error(LEAGUE_CHUEWUJIN), ERROR_LEAGUE_NOT_IN);
}

TEST_F(LeagueGatheringsTest, TheFifthSeatEndsTheMeetingAndRewardsWhoSat) {
    logInAsMember();
    EXPECT_EQ(seats().list_size(), 0);
    EXPECT_EQ(error(LEAGUE_CHUEWUJIN_ROBOT), ERROR_LEAGUE_CHUE_STATUS) << "only a member at the table adds robots";

    request(LEAGUE_CHUEWUJIN);
    const auto joined = pushed<PlayerOrRobot>(LEAGUE_CHUEWUJIN_JOIN_NOTIFY);
    EXPECT_EQ(joined.player_info().account_id(), sandbox.account(kVeteran).account_id());
    EXPECT_EQ(error(LEAGUE_CHUEWUJIN), ERROR_LEAGUE_CHUE_STATUS) << "a member sits once";

    // The call goes to the guild's chat with the meeting's link, and is answered so that nothing waits on it.
    EXPECT_EQ(error(LEAGUE_CHUEWUJIN_CALL), 0);
    EXPECT_EQ(error(LEAGUE_CHUEWUJIN_EXIT_UI), 0);

    const auto diamonds = owned(REWARD_TYPE_POINT);
    const auto coins = owned(REWARD_TYPE_MONEY);
    for (int robot = 0; robot < 3; ++robot) ask<Int32ID>(LEAGUE_CHUEWUJIN_ROBOT);
    EXPECT_FALSE(pushed<PlayerOrRobot>(LEAGUE_CHUEWUJIN_JOIN_NOTIFY).has_player_info());
    EXPECT_EQ(seats().list_size(), 4);
    EXPECT_EQ(owned(REWARD_TYPE_POINT), diamonds - 60);

    ask<Int32ID>(LEAGUE_CHUEWUJIN_ROBOT);
    EXPECT_EQ(pushed<StringKey>(LEAGUE_CHUEWUJIN_FINISH_NOTIFY).key(), "finish");
    EXPECT_EQ(seats().list_size(), 0);
    EXPECT_EQ(owned(REWARD_TYPE_MONEY), coins + 30000);
}

TEST_F(LeagueGatheringsTest, AMemberWhoLeavesGivesUpHisSeat) {
    logInAsMember();
    request(LEAGUE_CHUEWUJIN);
    ask<Int32ID>(LEAGUE_CHUEWUJIN_ROBOT);
    const auto league_id = sandbox.account(kVeteran).league_id();
    request(LEAGUE_LEAVE);
    int seats_left = -1;
    edit([&](Role& role) { seats_left = guildStateOf(role.world, league_id).seats_size(); });
    EXPECT_EQ(seats_left, 1) << "the robot stays";
}

}  // namespace
}  // namespace sandbox
