#include "sandbox/features/honor/Honor.h"
#include "tests/support/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

class HonorBattlesTest : public support::SandboxTest {
protected:
    HonorBattlesTest() { logIn("ann"); }

    bool matched() const {
        return std::ranges::any_of(heard, [](const Reply& each) { return each.cmd == BATTLE_BEGIN_LOAD; });
    }

    TableTeamInfo joinAndMeet() {
        EXPECT_EQ(request(HONOR_BATTLE_PART_IN).error, 0);
        wait(kHonorMatchSeconds - 1);
        EXPECT_FALSE(matched());
        wait(1.5);
        return pushed<TableTeamInfo>(BATTLE_BEGIN_LOAD);
    }

    Reply finish(const TableTeamInfo& table, bool win) {
        BattleSingleFinish report;
        report.set_key(table.key());
        report.set_win(win ? 1 : 0);
        report.set_kill_count(4);
        return request(TABLE_SINGLE_RESULT, report);
    }
};

TEST_F(HonorBattlesTest, AJoinIsMatchedAfterADelayUnlessCancelledOrHeld) {
    ASSERT_EQ(request(HONOR_BATTLE_PART_IN).error, 0);
    EXPECT_EQ(request(HONOR_BATTLE_PART_IN).error, ERROR_HONOR_BATTLE_ALREADY_IN);
    EXPECT_EQ(request(HONOR_BATTLE_PART_CANCEL).error, 0);
    EXPECT_EQ(request(HONOR_BATTLE_PART_CANCEL).error, ERROR_HONOR_BATTLE_NOT_IN);
    wait(kHonorMatchSeconds + 1);
    EXPECT_FALSE(matched()) << "a cancelled wait meets nobody";

    sandbox.edit("ann", [](Role& role) { holdHonorMatches(role.world, true); });
    ASSERT_EQ(request(HONOR_BATTLE_PART_IN).error, 0);
    wait(60);
    EXPECT_FALSE(matched());
    EXPECT_EQ(request(HONOR_BATTLE_PART_CANCEL).error, 0);

    sandbox.edit("ann", [](Role& role) { holdHonorMatches(role.world, false); });
    const auto table = joinAndMeet();
    EXPECT_EQ(table.type(), TABLE_TYPE_HONOR_BATTLE);
    ASSERT_EQ(table.players().list_size(), 6);
    EXPECT_EQ(table.players().list(0).info().account_id(), sandbox.account("ann").account_id());
    int rivals = 0;
    for (const auto& player : table.players().list()) rivals += player.info().group() == 2 ? 1 : 0;
    EXPECT_EQ(rivals, 3);
    EXPECT_EQ(request(HONOR_BATTLE_PART_CANCEL).error, ERROR_HONOR_BATTLE_NOT_IN) << "matched, no longer waiting";
}

TEST_F(HonorBattlesTest, AWinClimbsTheGradesAndIsToldBeforeTheReply) {
    sandbox.edit("ann", [](Role& role) {
        role.player().set_honorbattle_score(15);
        role.player().set_level(30);
    });
    const auto shells = sandbox.amountOwned("ann", REWARD_TYPE_BULLET_SHELL);
    const auto reply = finish(joinAndMeet(), true);
    ASSERT_EQ(reply.error, 0);
    const auto order = heardCommands();
    const auto change = std::ranges::find(order, HONOR_SCORE_CHANGE_NOTIFY);
    ASSERT_NE(change, order.end());
    EXPECT_LT(change - order.begin(), std::ranges::find(order, replyCommand(TABLE_SINGLE_RESULT)) - order.begin());
    const auto told = pushed<HonorScoreChange>(HONOR_SCORE_CHANGE_NOTIFY);
    EXPECT_EQ(std::pair(told.honorbattle_rank(), told.honorbattle_score()), std::pair(1, 5)) << "15 + 10 over 20";
    const auto won = RESP<BattleResult>(reply.body).result_rows(0);
    EXPECT_TRUE(won.is_win());
    EXPECT_EQ(sandbox.amountOwned("ann", REWARD_TYPE_BULLET_SHELL), shells + 7) << "the grade fought in pays";
    EXPECT_EQ(sandbox.account("ann").honorbattle_remain_times(), 9);
    // The result's line tells the kills, the medals and the points that the battle made.
    EXPECT_EQ(std::tuple(won.kill_player(), won.bullet_shell(), won.score()), std::tuple(4, 7, 10));

    const auto lost = finish(joinAndMeet(), false);
    ASSERT_EQ(lost.error, 0);
    const auto lost_row = RESP<BattleResult>(lost.body).result_rows(0);
    EXPECT_EQ(std::tuple(lost_row.kill_player(), lost_row.bullet_shell(), lost_row.score()), std::tuple(4, 0, 0));
    EXPECT_EQ(sandbox.account("ann").honorbattle_score(), 5) << "a loss at bronze costs nothing";
    EXPECT_EQ(sandbox.account("ann").honorbattle_rank(), 1) << "and never a grade";

    const auto missions = ask<MissionInfoList>(MISSION_GET_LIST);
    for (const int id : {40001, 40002, 40003}) {
        const auto* weekly = findBy(missions.list(), &MissionInfo::mission_id, id);
        ASSERT_NE(weekly, nullptr) << id;
        EXPECT_EQ(weekly->complete_list().list(0).current(), 2) << id;
    }

    const auto board = ask<TopTenMsg>(TOPTEN_GET_LIST, PROTO<Int32ID>(TopTenType_HonorBattle));
    ASSERT_EQ(board.list_size(), 1);
    EXPECT_EQ(board.my_index(), 1);
    EXPECT_EQ(std::pair(board.my_info().value_1(), board.my_info().value_2()), std::pair(1, 5));
    EXPECT_GT(board.reward_time(), sandbox.account("ann").login_time());

    sandbox.edit("ann", [](Role& role) {
        role.player().set_honorbattle_rank(2);
        role.player().set_honorbattle_score(1);
    });
    const auto silver = finish(joinAndMeet(), false);
    EXPECT_EQ(RESP<BattleResult>(silver.body).result_rows(0).score(), -1) << "silver's loss of 2 finds only 1";
}

TEST_F(HonorBattlesTest, TheResultListsEveryFighterOfTheMatchWithTheSideThatWon) {
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win);
        const auto table = joinAndMeet();
        const auto reply = finish(table, win);
        ASSERT_EQ(reply.error, 0);
        const auto result = RESP<BattleResult>(reply.body);
        ASSERT_EQ(result.result_rows_size(), table.players().list_size());
        for (int i = 0; i < result.result_rows_size(); ++i) {
            const auto& row = result.result_rows(i);
            const auto& fighter = table.players().list(i).info();
            EXPECT_EQ(std::tuple(row.account_id(), row.name(), row.group()),
                      std::tuple(fighter.account_id(), fighter.team_name(), fighter.group()));
            EXPECT_EQ(row.is_win(), (fighter.group() == 1) == win) << fighter.team_name();
            if (i > 0) {
                EXPECT_EQ(std::tuple(row.kill_player(), row.score()), std::tuple(0, 0)) << "bots keep no grade";
            }
        }
    }
}

}  // namespace
}  // namespace sandbox
