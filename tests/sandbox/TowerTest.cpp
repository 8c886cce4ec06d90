/*
 * Climbs the tower as one veteran account, sending requests and comparing the role's flags, items
 * and diamonds before and after. Edits put the role at a chosen floor or energy directly, so a
 * test need not win its way there. Battles go through winFloor, which starts a fight and reports
 * it won. The last test uses the same fixture under another name for the daily envelope.
 */
#include "app/comm/TowerRules.h"
#include "tests/support/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

using namespace korvane::tower;

class TowerTest : public support::SandboxTest {
protected:
    void SetUp() override { logIn(kVeteran); }

    // Returns a copy because the role is reached only inside the edit. Each call is a snapshot, so
    // call again after a request to see its effect.
    PlayerFlag flags() {
        PlayerFlag copy;
        edit([&](Role& role) { copy = role.flags(); });
        return copy;
    }
    PlayerInfo player() {
        PlayerInfo copy;
        edit([&](Role& role) { copy = role.player(); });
        return copy;
    }

    // Wins the floor after the last finished one. Fewer than kFloors may be finished, or the team
    // lookup runs past the array.
    BattleResultRow winFloor() {
        const int floor = flags().tower_finish() + 1;
        TableStartSingleBattleReq wish;
        // Floors count from 1 and the array from 0: with 2 finished, floor 3 is next and its team
        // is array(2).
        wish.set_team_id(player().tower_enemy_teams().array(floor - 1));
        BattleSingleFinish report;
        // The start reply's key ties the report to that battle, so the start has to come first.
        report.set_key(ask<TableStartSingleBattleResp>(TABLE_START_SINGLE_BATTLE, wish).key());
        report.set_win(true);
        report.set_done_wave(3);
        return ask<BattleResult>(TABLE_SINGLE_RESULT, report).result_rows(0);
    }
};

TEST_F(TowerTest, AClimbHasFifteenFloorsAndAWinClimbsOneOfThem) {
    const auto info = player();
    ASSERT_EQ(info.tower_enemy_teams().array_size(), kFloors);
    ASSERT_EQ(info.tower_rewards().array_size(), kFloors);
    const int before = flags().tower_finish();
    const int energy = flags().tower_energy();
    const auto row = winFloor();
    EXPECT_EQ(row.level(), before + 1);
    EXPECT_EQ(flags().tower_finish(), before + 1);
    EXPECT_GT(flags().tower_energy(), energy);

    // Another floor's team, or the upper floors while they are closed, are refused.
    TableStartSingleBattleReq wrong;
    // The top floor's team is not the next one to fight, so the start is refused as a bad
    // parameter.
    wrong.set_team_id(info.tower_enemy_teams().array(kFloors - 1));
    EXPECT_EQ(request(TABLE_START_SINGLE_BATTLE, wrong).error, ERROR_REQUEST_PARAM_ERROR);
    edit([](Role& role) { role.flags().set_tower_finish(10); });
    // With 10 floors finished, array(10) is the right team for floor 11, so only the closed upper
    // floors can cause the refusal.
    wrong.set_team_id(info.tower_enemy_teams().array(10));
    EXPECT_EQ(request(TABLE_START_SINGLE_BATTLE, wrong).error, ERROR_TOWER_VIP_NOT_OPEN);
}

TEST_F(TowerTest, BuffsAndTheUpperFloorsTakeEnergyThenDiamondsForWhatItLacks) {
    edit([](Role& role) { role.flags().set_tower_energy(19); });
    const auto diamonds = owned(REWARD_TYPE_POINT);
    request(TOWER_VIP_OPEN);
    // The 19 energy is used up first, and 5 diamonds cover the rest of the price.
    EXPECT_EQ(owned(REWARD_TYPE_POINT), diamonds - 5);
    EXPECT_EQ(flags().tower_energy(), 0);
    EXPECT_EQ(flags().tower_vip_open(), 1);
    EXPECT_EQ(request(TOWER_VIP_OPEN).error, ERROR_TOWER_VIP_OPENED);

    edit([](Role& role) { role.flags().set_tower_energy(100); });
    ask<Base_pb::Int32ID>(TOWER_BUFF_USE, korvane::PROTO<Int32ID>(2));
    // Choice 2 must put the second offered buff in use.
    EXPECT_EQ(flags().tower_buff_id(), flags().tower_buff_id_2());
    EXPECT_LT(flags().tower_energy(), 100);
    // Once a buff has been taken, choice 1 is refused too, although it is a valid number.
    EXPECT_EQ(request(TOWER_BUFF_USE, korvane::PROTO<Int32ID>(1)).error, ERROR_REQUEST_PARAM_ERROR);
    EXPECT_EQ(request(TOWER_BUFF_USE, korvane::PROTO<Int32ID>(4)).error, ERROR_REQUEST_PARAM_ERROR);
}

TEST_F(TowerTest, ABoxOpensAtARisingPriceUntilItIsLeft) {
    const auto list = ask<MissionRewardList>(TOWER_TREASURE_LIST);
    ASSERT_GT(list.list_size(), 0);
    for (const int price : {30, 60}) {
        const auto diamonds = owned(REWARD_TYPE_POINT);
        const auto reward = ask<MissionReward>(TOWER_TREASURE_SELECT, korvane::PROTO<Int32ID>(1));
        EXPECT_GT(reward.num(), 0);
        // The prize may itself be diamonds and then lands in the balance the price was taken from:
        // a price of 30 and a prize of 10 leave it 20 lower.
        EXPECT_EQ(owned(REWARD_TYPE_POINT),
                  diamonds - price + (reward.type_id() == REWARD_TYPE_POINT ? reward.num() : 0));
    }
    // Choosing 0 leaves the box, after which the list is empty and no further opening is accepted.
    request(TOWER_TREASURE_SELECT, korvane::PROTO<Int32ID>(0));
    EXPECT_EQ(flags().tower_treasure(), 0);
    EXPECT_EQ(ask<MissionRewardList>(TOWER_TREASURE_LIST).list_size(), 0);
    EXPECT_EQ(request(TOWER_TREASURE_SELECT, korvane::PROTO<Int32ID>(1)).error, ERROR_REQUEST_PARAM_ERROR);
}

TEST_F(TowerTest, AResetStartsAClimbAndASweepPassesThePreviousClimbsLowerFloors) {
    edit([](Role& role) { role.flags().set_tower_finish(14); });
    request(TOWER_RESET);
    EXPECT_EQ(flags().tower_finish(), 0);
    // The reset keeps the old climb's height, which the sweep below relies on.
    EXPECT_EQ(flags().last_tower_finish(), 14);
    EXPECT_EQ(flags().tower_resets(), 1);

    const auto tickets = owned(kSweepTicket);
    const auto result = ask<BattleResult>(TOWER_SAODANG);
    // The previous climb reached 14, yet the sweep stops at 10, below the upper floors.
    ASSERT_EQ(result.result_rows_size(), 10);
    EXPECT_EQ(result.result_rows(0).level(), 1);
    EXPECT_EQ(result.result_rows(2).tower_treasure(), 1);
    // The fee is charged for each floor, so ten floors cost ten fees.
    EXPECT_EQ(owned(kSweepTicket), tickets - 10 * flags().tower_saodang_fee());
    EXPECT_EQ(flags().tower_finish(), 10);
    EXPECT_EQ(request(TOWER_SAODANG).error, ERROR_SAODANG_CANNOT);

    request(TOWER_RESET);
    // The day's first reset was made at the top of the test, so this is the third, and it is
    // refused.
    EXPECT_EQ(request(TOWER_RESET).error, ERROR_TODAY_TIMES_MAX);
}

using IntelligenceTest = TowerTest;

TEST_F(IntelligenceTest, TheEnvelopeOpensOnceADayAndGivesTheIntelligenceItem) {
    const auto items = owned(1400);
    request(INTELLIGENCE_DAY_GET);
    EXPECT_EQ(owned(1400), items + 1);
    EXPECT_EQ(flags().intelligence_day_get(), 1);
    EXPECT_EQ(request(INTELLIGENCE_DAY_GET).error, ERROR_REWARD_CANNOT_GET);
    // Opening the envelope must also leave the role with a pass id from 30001 up.
    EXPECT_GE(flags().intelligence_pass_id(), 30001);
}

}  // namespace
}  // namespace sandbox
