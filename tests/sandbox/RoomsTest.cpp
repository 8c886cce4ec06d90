/*
 * Covers team rooms from creation to the battle's result: joining by room or by stage, bots that
 * fill a room as time passes, kicking, invitations, and who starts the battle. A battle gets its
 * key when it starts, on the role's device or by the server, and the report of its result must
 * carry that key. The tests move the clock, since bots, countdowns, doubled rewards and opening
 * hours depend on it, and they clear the packets heard before waiting for a new push.
 */
#include "app/comm/TeamRooms.h"
#include "sandbox/features/chat/Rooms.h"
#include "tests/support/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

namespace rooms = korvane::team_rooms;

constexpr int kCoopStage = 4001;
/// Wednesday at 21:40 on the sandbox's clock.
constexpr double kEvening = engine::ManualClock::kDefaultStart + 9 * 3600 + 40 * 60;

class RoomsTest : public support::SandboxTest {
protected:
    RoomsTest() { logIn(kVeteran); }

    std::int64_t me() { return sandbox.account(kVeteran).account_id(); }

    TableCreate creation(TableTypes type, int stage, std::string password = "", int min_power = 0) {
        TableCreate create;
        create.set_table_type(type);
        create.set_enemy_team_id(stage);
        create.set_password(std::move(password));
        create.set_min_power(min_power);
        return create;
    }

    // Besides a room's own id, `id` may be a stage number negated, which asks for a fast join into
    // some room of that stage.
    Reply join(int id, const std::string& password = "") {
        TableJoin body;
        body.set_table_id(id);
        body.set_password(password);
        return request(TABLE_JOIN, body);
    }

    // Reports a battle's end under the key given at its start; the wave count is the same for a
    // win and a loss.
    Reply finish(int key, bool win) {
        BattleSingleFinish report;
        report.set_key(key);
        report.set_win(win ? 1 : 0);
        report.set_done_wave(3);
        return request(TABLE_SINGLE_RESULT, report);
    }

    bool heardCommand(int cmd) const { return std::ranges::count(heardCommands(), cmd) > 0; }

    // A copy, because the role is within reach only inside the callback; it doesn't follow later
    // changes.
    PlayerFlag flags() {
        PlayerFlag copy;
        edit([&](Role& role) { copy = role.flags(); });
        return copy;
    }

    int now() {
        int time = 0;
        edit([&](Role& role) { time = role.world.now(); });
        return time;
    }

    // For battles that the role's device runs: the server only hands out the key, and the test
    // then reports the result itself.
    int startOnDevice(int stage) {
        TableStartSingleBattleReq start;
        start.set_team_id(stage);
        return ask<TableStartSingleBattleResp>(TABLE_START_SINGLE_BATTLE, start).key();
    }
};

TEST_F(RoomsTest, ACoopRoomTakesABotIsKickedAndStartsOnTheDeviceAloneOrByTheServerWithOthers) {
    const auto room = ask<TableTeamInfo>(TABLE_CREATE, creation(TABLE_TYPE_GROUP_HERO, kCoopStage, "77", 100));
    EXPECT_TRUE(room.have_password());
    EXPECT_EQ(room.password(), "") << "no client is shown the password";
    EXPECT_TRUE(rooms::isLeader(room, me()));
    const auto listed = ask<TableSimpleInfoList>(TABLE_LIST, PROTO<Int32ID>(kCoopStage));
    EXPECT_TRUE(std::ranges::any_of(listed.list(), [&](const auto& row) { return row.table_id() == room.table_id(); }));

    heard.clear();
    // Long enough for one bot to come in, which makes two members with the leader.
    wait(3.5);
    const auto joined = pushed<TableTeamInfo>(TABLE_JOIN_NOTIFY);
    ASSERT_EQ(rooms::memberCount(joined), 2);
    const auto bot_id = joined.players().list(1).info().account_id();
    EXPECT_EQ(request(TABLE_KICK, PROTO<Int64ID>(me())).error, ERROR_REQUEST_PARAM_ERROR) << "not oneself";
    EXPECT_EQ(rooms::memberCount(ask<TableTeamInfo>(TABLE_KICK, PROTO<Int64ID>(bot_id))), 1);

    // Alone, the leader's device starts the battle.
    EXPECT_EQ(ask<Int32Value>(TABLE_START_GAME).value(), 1);
    // The answer 1 leaves the start to the device, so the server sends no load command. With a bot
    // in the room the answer is 0 and the command follows, bringing the key.
    EXPECT_FALSE(heardCommand(BATTLE_BEGIN_LOAD));
    EXPECT_EQ(request(TABLE_START_GAME).error, ERROR_TABLE_NOT_EXIST) << "the room has gone into the battle";

    // With a bot in the room, the server starts it, and the won battle pays and uses a rewarded run.
    ask<TableTeamInfo>(TABLE_CREATE, creation(TABLE_TYPE_GROUP_HERO, kCoopStage));
    wait(3.5);
    // Kept from before the battle, to be compared with the bot's row in the result.
    const auto mate = pushed<TableTeamInfo>(TABLE_JOIN_NOTIFY).players().list(1).info();
    // Read before the start, so that the won battle can be seen to add exactly one run.
    const auto runs = flags().pass_group();
    EXPECT_EQ(ask<Int32Value>(TABLE_START_GAME).value(), 0);
    const auto begun = pushed<TableTeamInfo>(BATTLE_BEGIN_LOAD);
    EXPECT_EQ(begun.type(), TABLE_TYPE_GROUP_HERO);
    const auto reply = finish(begun.key(), true);
    ASSERT_FALSE(reply.failed());
    const auto result = korvane::RESP<BattleResult>(reply.body);
    EXPECT_TRUE(result.result_rows(0).is_win());
    EXPECT_GT(result.result_rows(0).money(), 0);
    EXPECT_EQ(flags().pass_group(), runs + 1);
    // The result names the bot that fought beside the role, with its line-up, after the role's own row.
    ASSERT_EQ(result.result_rows_size(), 2);
    EXPECT_EQ(result.result_rows(0).account_id(), me());
    const auto& beside = result.result_rows(1);
    EXPECT_EQ(beside.account_id(), mate.account_id());
    EXPECT_EQ(beside.name(), mate.team_name());
    EXPECT_TRUE(beside.is_win());
    ASSERT_GT(beside.unit_infos().list_size(), 0);
    // The bot's unit ends the battle at the level it came with.
    EXPECT_EQ(beside.unit_infos().list(0).lv_after(), mate.mercenary_list().mercenary_info(0).level());
}

TEST_F(RoomsTest, ACoopBattleInTheHoursThatTheStageListMarksPaysItsCoinsAndGoodsTwice) {
    struct Case {
        const char* name;
        double at;
        bool doubled;
    };
    constexpr double kNoon = engine::ManualClock::kDefaultStart;
    // The sandbox's clock starts at noon, so these times are 11:59, 12:00, 22:59 and 23:00: noon
    // itself belongs to the doubled hours and 23:00 no longer does. The first case must stay an
    // undoubled one, as it sets the amount that the others are measured by.
    const Case cases[] = {
        {"before noon", kNoon - 60, false},
        {"at noon", kNoon, true},
        {"in the evening's last hour", kNoon + 10 * 3600 + 59 * 60, true},
        {"after the evening", kNoon + 11 * 3600, false},
    };
    int single = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sandbox.setTime(static_cast<std::int64_t>(c.at));
        // Each case needs a new room, because the one before has gone into its battle.
        ask<TableTeamInfo>(TABLE_CREATE, creation(TABLE_TYPE_GROUP_HERO, kCoopStage));
        // Waiting for the bot moves time on by 3.5 seconds; the cases at 11:59 and 22:59 have a
        // minute to spare and stay on their side of the boundary.
        wait(3.5);
        EXPECT_EQ(ask<Int32Value>(TABLE_START_GAME).value(), 0) << "the server starts a room with a bot";
        const auto coins = owned(REWARD_TYPE_MONEY);
        const auto reply = finish(pushed<TableTeamInfo>(BATTLE_BEGIN_LOAD).key(), true);
        ASSERT_FALSE(reply.failed());
        const auto row = korvane::RESP<BattleResult>(reply.body).result_rows(0);
        // 0 means not yet set, so only the first case is taken.
        if (single == 0) single = row.money();
        ASSERT_GT(single, 0);
        EXPECT_EQ(row.is_double_reward(), c.doubled);
        EXPECT_EQ(row.money(), c.doubled ? 2 * single : single);
        // The balance may rise by more than the row's own coins, but not by less.
        EXPECT_GE(owned(REWARD_TYPE_MONEY) - coins, row.money());
    }
}

TEST_F(RoomsTest, JoiningChecksPasswordsFullnessAndFastJoinByStage) {
    EXPECT_EQ(join(kLockedRoom).error, ERROR_TABLE_WRONG_PASSWORD);
    EXPECT_EQ(join(kFullRoom).error, ERROR_TABLE_FULL);
    EXPECT_EQ(join(-9999).error, ERROR_TABLE_NOT_EXIST);
    ASSERT_EQ(join(kLockedRoom, kRoomPassword).error, 0);
    // Places count from 0, so the role sits behind the two already there.
    EXPECT_EQ(rooms::placeOf(pushed<TableTeamInfo>(TABLE_JOIN), me()), 2);

    // A fast join takes the open room of the stage, and so leaves the other.
    TableJoin fast;
    fast.set_table_id(-kCoopStage);
    EXPECT_EQ(ask<TableTeamInfo>(TABLE_JOIN, fast).table_id(), kOpenRoom);
    // Back to two, so the fast join has taken the role out of this room.
    EXPECT_EQ(ask<TableSimpleInfo>(TABLE_SIMPLE_INFO, PROTO<Int32ID>(kLockedRoom)).player_num(), 2);
    EXPECT_EQ(join(kLockedRoom, kRoomPassword).error, 0);

    // The invitation reaches the world channel with the room in its link; the bot leader then starts the battle.
    EXPECT_EQ(request(TABLE_INVITE, PROTO<Int32ID>(1)).error, 0);
    const auto line = pushed<ChatReceiveMsg>(CHAT_RECEIVE_MSG);
    EXPECT_EQ(line.link_type(), CHAT_LINK_TABLE_INVITE);
    EXPECT_EQ(line.link_value(), kLockedRoom);
    // Cleared so that the start awaited next can't be an earlier one.
    heard.clear();
    // The role sends no start of its own: the wait gives the bot that leads the room time to do
    // it.
    wait(7);
    EXPECT_EQ(pushed<TableTeamInfo>(BATTLE_BEGIN_LOAD).table_id(), kLockedRoom);
    EXPECT_EQ(ask<TableSimpleInfo>(TABLE_SIMPLE_INFO, PROTO<Int32ID>(kLockedRoom)).player_num(), 2)
        << "the room of the invitation is there again with its bots";
}

TEST_F(RoomsTest, TheApartGroupBattleRunsAloneOrInARoomThatCountsDown) {
    ask<TableTeamInfo>(TABLE_CREATE, creation(TABLE_TYPE_APART_GROUP, rooms::kApartStage));
    // The sandbox's clock is still near noon, so playing alone works outside the evening hours
    // that team rooms keep.
    EXPECT_EQ(ask<Int32Value>(TABLE_START_GAME, PROTO<Int32ID>(1)).value(), 1);
    const int key = startOnDevice(rooms::kApartStage);
    // Each objective scores: 3 hostages 900, 100 of the raid's 180 seconds left 500, 60 enemies 1200, 3 supplies 150.
    BattleSingleFinish report;
    report.set_key(key);
    report.set_win(1);
    report.set_done_wave(3);
    report.set_save_hostages_num(3);
    // In milliseconds: 80 of the 180 seconds are used, which leaves the 100,000 expected below.
    report.set_cost_time(80'000);
    report.set_kill_count(60);
    report.set_pick_item(3);
    // Set on purpose to differ from the sum of the objectives, 900 + 500 + 1200 + 150 = 2750,
    // which is what must count.
    report.set_score(3000);
    const auto result = ask<BattleResult>(TABLE_SINGLE_RESULT, report);
    ASSERT_GT(result.result_rows_size(), 0);
    const auto& row = result.result_rows(0);
    EXPECT_EQ(row.save_hostages_score(), 900);
    EXPECT_EQ(row.left_time(), 100'000);
    EXPECT_EQ(row.left_time_score(), 500);
    EXPECT_EQ(row.kill_enemy_score(), 1200);
    EXPECT_EQ(row.pick_item_score(), 150);
    EXPECT_EQ(row.score(), 2750) << "the objectives make the score, whatever the device reports";
    EXPECT_EQ(flags().pass_apart_group_single(), 1);
    EXPECT_EQ(flags().apart_group_score(), 2750);
    // The second bot has the same score and had it first: the role ranks third, in the list and in its rank alike.
    const auto ranking = ask<AccountIDNameNumList>(APART_GROUP_SCORE_LIST);
    ASSERT_GE(ranking.list_size(), 3);
    EXPECT_EQ(ranking.list(2).account_id(), me());
    EXPECT_EQ(ranking.list(1).num(), 2750);
    // `p1` is the rank counted from 1, so 3 agrees with index 2 in the list.
    EXPECT_EQ(ask<RewardQueryList>(APART_GROUP_REWARD_QUERY).p1(), 3);

    // Team rooms keep the evening's hours; a room counts down, and its start comes no sooner.
    EXPECT_EQ(join(-rooms::kApartStage).error, ERROR_ACTIVE_CLOSED);
    clock.setDate(kEvening);
    EXPECT_EQ(join(-rooms::kApartStage).error, ERROR_TABLE_NOT_EXIST);
    const auto room = ask<TableTeamInfo>(TABLE_CREATE, creation(TABLE_TYPE_APART_GROUP, rooms::kApartStage));
    // For this kind of room `create_time` lies ahead: it is the moment the countdown ends, less
    // than a minute from now.
    EXPECT_GT(room.create_time(), now());
    EXPECT_LT(room.create_time(), now() + 60);
    heard.clear();
    wait(4.5);
    EXPECT_EQ(rooms::memberCount(pushed<TableTeamInfo>(TABLE_JOIN_NOTIFY)), 3);
    // Three members are already here, so it is the running countdown that holds the start back.
    EXPECT_EQ(request(TABLE_START_GAME, PROTO<Int32ID>(3)).error, ERROR_TABLE_PLAYER_NUM);
    // Waits the full countdown on top of the seconds already passed, so its end is surely behind.
    wait(rooms::kApartCountdown);
    // Here the answer is 1 even with others in the room, where the coop room with a bot gave 0.
    EXPECT_EQ(ask<Int32Value>(TABLE_START_GAME, PROTO<Int32ID>(3)).value(), 1);
}

}  // namespace
}  // namespace sandbox
