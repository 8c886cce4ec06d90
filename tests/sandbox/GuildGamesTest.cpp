/*
 * Covers the guild's shared games: the slot machine, the guild boss and the guild war. logInTo
 * first places the veteran in a guild with a given office, since the office decides who may pick a
 * boss floor or sign up for a war. Tests then send requests, compare copies of the player's flags
 * and balances, and move the clock to cross a day or the end of a war. A war can be settled by a
 * later request or by sandbox.settle.
 */
#include "app/comm/SlotMachineRules.h"
#include "sandbox/features/league/GuildWar.h"
#include "sandbox/features/league/Leagues.h"
#include "tests/support/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

class GuildGamesTest : public support::SandboxTest {
protected:
    // The empty default body serves the commands that take no argument.
    int error(int cmd, const Message& body = Int32ID()) { return request(cmd, body).error; }

    // Joins before logging in, so the session starts with the guild and office in place.
    void logInTo(LeaguePosTypes pos) {
        sandbox.edit(kVeteran, [&](Role& role) { joinGuild(role, 0, pos); });
        logIn(kVeteran);
    }

    // Returns a copy, which lets a test hold the flags from before a spin against those after it.
    PlayerFlag flags() {
        PlayerFlag found;
        edit([&](Role& role) { found = role.flags(); });
        return found;
    }
};

TEST_F(GuildGamesTest, TheSlotMachineHoldsAtMostThreeReelsChargesItsPriceAndPaysTheScoreRewardOnce) {
    logInTo(LEAGUE_POS_COMMON);
    edit([](Role& role) {
        role.flags().set_slot_machine_free_times(1);
        role.flags().set_slot_machine_score(12);
    });
    // Each held reel sets one bit: 1, 2 and 4 make 0b111. The refused locks that follow must leave
    // this mask unchanged.
    for (const int reel : {1, 2, 3}) EXPECT_EQ(error(ITEM_SLOT_MACHINE_LOCK, PROTO<Int32IDValue>(reel, 1)), 0);
    EXPECT_NE(error(ITEM_SLOT_MACHINE_LOCK, PROTO<Int32IDValue>(4, 1)), 0) << "a fourth lock";
    EXPECT_NE(error(ITEM_SLOT_MACHINE_LOCK, PROTO<Int32IDValue>(6, 1)), 0) << "no sixth reel";
    EXPECT_EQ(flags().slot_machine_lock(), 0b111);

    const auto before = flags();
    const auto diamonds = owned(REWARD_TYPE_POINT);
    request(ITEM_SLOT_MACHINE_PLAY);
    auto after = flags();
    // The free spin doesn't cover the held reels, which cost 40 for three. Once reel 3 is released
    // and the free spin is gone, a spin costs 30.
    EXPECT_EQ(owned(REWARD_TYPE_POINT), diamonds - 40) << "three held with a free spin left";
    EXPECT_EQ(after.slot_machine_free_times(), 0);
    EXPECT_EQ(after.slot_machine_times(), before.slot_machine_times() + 1);
    EXPECT_EQ(after.slot_machine_1(), before.slot_machine_1());
    EXPECT_EQ(after.slot_machine_3(), before.slot_machine_3());
    EXPECT_GT(after.slot_machine_score(), before.slot_machine_score());

    EXPECT_EQ(error(ITEM_SLOT_MACHINE_LOCK, PROTO<Int32IDValue>(3, 0)), 0);
    request(ITEM_SLOT_MACHINE_PLAY);
    EXPECT_EQ(owned(REWARD_TYPE_POINT), diamonds - 40 - 30) << "two held without free spins";

    const auto coins = owned(REWARD_TYPE_MONEY);
    // Claiming resets the score to 0, so a second claim returns an empty list.
    EXPECT_GT(ask<MissionRewardList>(ITEM_SLOT_MACHINE_FINISH).list_size(), 0);
    EXPECT_GT(owned(REWARD_TYPE_MONEY), coins);
    EXPECT_EQ(flags().slot_machine_score(), 0);
    EXPECT_EQ(ask<MissionRewardList>(ITEM_SLOT_MACHINE_FINISH).list_size(), 0) << "claimed once";
}

TEST_F(GuildGamesTest, WhereNoPlayerHoldsAnOfficeTheBotsHeadOpensTheHighestFloorEachDay) {
    const auto boss = [&] { return ask<BossDamageTopResp>(LEAGUE_BOSS_DAMAGE_LIST); };
    const auto floor = [&] {
        int id = 0;
        edit([&](Role& role) { id = ownGuild(role).league_boss_id(); });
        return id;
    };
    // With a player as vice head the bots leave the floor alone, so there is no boss yet. Moving
    // to another guild as a common member takes the player out of office, and the next request for
    // the damage list opens a floor.
    logInTo(LEAGUE_POS_VICE_HEAD);
    EXPECT_EQ(boss().boss_max_hp(), 0) << "a deputy who plays chooses the floor";
    EXPECT_EQ(floor(), 0);

    edit([](Role& role) { joinGuild(role, 1, LEAGUE_POS_COMMON); });
    const auto opened = boss();
    ASSERT_GT(opened.boss_max_hp(), 0);
    EXPECT_LT(opened.boss_hp(), opened.boss_max_hp()) << "the bots strike at once";
    EXPECT_EQ(opened.damage_list().list_size(), 2);
    const int today = floor();
    EXPECT_GT(today, 1) << "the highest that the guild's technology unlocks";
    EXPECT_EQ(error(LEAGUE_BOSS_SET_BOSS_ID, PROTO<Int32IDValue>(1, 1)), ERROR_LEAGUE_NO_PRIVILEGE);

    // The next day's floor is opened afresh, whole but for the bots' blows.
    clock.advance(24 * 3600);
    const auto next_day = boss();
    EXPECT_EQ(floor(), today);
    EXPECT_EQ(next_day.boss_max_hp(), opened.boss_max_hp());
    EXPECT_EQ(next_day.boss_hp(), opened.boss_hp());
}

TEST_F(GuildGamesTest, TheBlowThatSlaysTheGuildBossPaysItsCoinsAndNoBlowBeforeItDoes) {
    // Serves both as the allowance of blows and as the bound of the loop below, so the two can't
    // drift apart.
    constexpr int kMostBlows = 500;
    logInTo(LEAGUE_POS_VICE_HEAD);
    edit([](Role& role) { role.flags().set_league_boss_times(kMostBlows); });
    ASSERT_EQ(error(LEAGUE_BOSS_SET_BOSS_ID, PROTO<Int32IDValue>(1, 1)), 0);
    // Enters the fight, reports a win under the key that was just pushed, and checks that the
    // coins gained equal those in the result. That comparison runs for all blows, not just the
    // last.
    const auto strike = [&] {
        EXPECT_EQ(error(LEAGUE_BOSS_ENTER_BOSS), 0);
        BattleSingleFinish report;
        report.set_key(pushed<TableTeamInfo>(BATTLE_BEGIN_LOAD).key());
        report.set_win(1);
        const auto coins = owned(REWARD_TYPE_MONEY);
        const auto result = RESP<BattleResult>(request(TABLE_SINGLE_RESULT, report).body);
        EXPECT_EQ(owned(REWARD_TYPE_MONEY) - coins, result.boss_money());
        return result;
    };
    int blows = 0;
    // The blow is struck before the condition counts it, so blows is 1 while the first result is
    // checked. If the boss still stands at the 500th, the loop ends with blows equal to the limit
    // and the last expectation reports it.
    for (auto result = strike(); ++blows < kMostBlows; result = strike()) {
        ASSERT_GT(result.boss_damage(), 0);
        // An account id of 0 means that the boss is still standing, and such a blow must pay
        // nothing.
        if (result.finish_boss_account_id() == 0) {
            ASSERT_EQ(result.boss_money(), 0) << "blow " << blows;
            continue;
        }
        EXPECT_EQ(result.finish_boss_account_id(), sandbox.account(kVeteran).account_id());
        EXPECT_GT(result.boss_money(), 0);
        break;
    }
    EXPECT_GT(blows, 1);
    EXPECT_LT(blows, kMostBlows) << "the boss outlived every blow";
}

TEST_F(GuildGamesTest, OnlyOfficersSignUpAndTheWarSeatsCoolsDownAndEnds) {
    logInTo(LEAGUE_POS_COMMON);
    EXPECT_EQ(error(LEAGUE_BATTLE_PART_IN), ERROR_LEAGUE_NO_PRIVILEGE);
    EXPECT_EQ(ask<LeagueBattleOpenConfig>(LEAGUE_BATTLE_GET_CONFIG).status(), LB_STATUS_NOT_IN);
    EXPECT_EQ(ask<BattleLeagueInfoList>(LEAGUE_BATTLE_LIST_GET).list_size(), 0) << "no opponent yet";
    // Changes the office in place, so the guild that was refused a moment ago is the one that
    // signs up.
    edit([](Role& role) { role.player().set_league_pos(LEAGUE_POS_VICE_HEAD); });
    EXPECT_EQ(ask<LeagueBattleOpenConfig>(LEAGUE_BATTLE_PART_IN).status(), LB_STATUS_PREPARE);
    EXPECT_EQ(error(LEAGUE_BATTLE_PART_IN), ERROR_LEAGUE_BATTLE_ALREADY_IN);

    const auto list = ask<BattleLeagueInfoList>(LEAGUE_BATTLE_LIST_GET);
    ASSERT_EQ(list.list_size(), 2);
    // Five houses are open, which is why the request for the sixth is refused further down.
    EXPECT_EQ(list.list(0).open_pos(), 5);
    EXPECT_EQ(list.list(0).pos_list().list(0).max_num(), 12);
    EXPECT_EQ(list.list(0).pos_list().list(1).max_num(), 6);
    EXPECT_GT(list.list(1).pos_list().list(0).player_list().list_size(), 0) << "the bots sit down at once";

    request(LEAGUE_BATTLE_ENTER_UI);
    EXPECT_EQ(error(LEAGUE_BATTLE_PART_IN_PLAYER, PROTO<Int32ID>(6)), ERROR_LEAGUE_BATTLE_POS_NOT_OPEN);
    EXPECT_EQ(error(LEAGUE_BATTLE_PART_IN_PLAYER, PROTO<Int32ID>(2)), 0);
    EXPECT_EQ(pushed<BattleLeagueInfoList>(LEAGUE_BATTLE_LIST_CHANGE_NOTIFY).list_size(), 1);
    // A player holds one seat at a time: house 1 is refused while he sits in house 2, and he can
    // leave just the house he is in.
    EXPECT_EQ(error(LEAGUE_BATTLE_PART_IN_PLAYER, PROTO<Int32ID>(1)), ERROR_LEAGUE_BATTLE_ALREADY_IN_1);
    EXPECT_EQ(error(LEAGUE_BATTLE_CANCEL_PLAYER, PROTO<Int32ID>(1)), ERROR_LEAGUE_BATTLE_POS) << "not his house";
    EXPECT_EQ(error(LEAGUE_BATTLE_CANCEL_PLAYER, PROTO<Int32ID>(2)), 0);

    // The cooldown keeps him out until he pays a diamond a second.
    EXPECT_EQ(error(LEAGUE_BATTLE_CLEAN_CD), ERROR_LEAGUE_BATTLE_NO_CD);
    // The clock stands still between this edit and the payment, so exactly 37 seconds are left and
    // 37 diamonds are due.
    edit([](Role& role) { role.flags().set_league_battle_cd(role.world.now() + 37); });
    EXPECT_EQ(error(LEAGUE_BATTLE_PART_IN_PLAYER, PROTO<Int32ID>(1)), ERROR_LEAGUE_BATTLE_CD);
    const auto diamonds = owned(REWARD_TYPE_POINT);
    EXPECT_EQ(error(LEAGUE_BATTLE_CLEAN_CD), 0);
    EXPECT_EQ(owned(REWARD_TYPE_POINT), diamonds - 37);
    EXPECT_EQ(error(LEAGUE_BATTLE_PART_IN_PLAYER, PROTO<Int32ID>(1)), 0);

    // One second past the preparation and the war together. The request that follows prompts the
    // settlement, whose result arrives as a push.
    clock.advance(kWarReadySeconds + kWarSeconds + 1);
    request(LEAGUE_BATTLE_GET_CONFIG);
    const auto result = pushed<LeagueBattleResult>(LEAGUE_BATTLE_RESULT);
    EXPECT_EQ(result.is_win(), 2) << "no battle was fought";
    EXPECT_GT(result.rewards().list_size(), 0);
    EXPECT_EQ(ask<BattleLeagueInfoList>(LEAGUE_BATTLE_LIST_GET).list_size(), 0);
}

TEST_F(GuildGamesTest, AWarIsSettledAtItsEndWithoutAnyRequest) {
    logInTo(LEAGUE_POS_VICE_HEAD);
    request(LEAGUE_BATTLE_PART_IN);
    // Drops what the sign-up caused, so the counts below cover the settlement alone.
    heard.clear();
    // One second before the end nothing may be announced; two more seconds pass the end, and
    // settle then does the work without a request from the player.
    clock.advance(kWarReadySeconds + kWarSeconds - 1);
    sandbox.settle();
    EXPECT_EQ(std::ranges::count(heardCommands(), LEAGUE_BATTLE_RESULT), 0) << "the war is still on";
    clock.advance(2);
    sandbox.settle();
    EXPECT_EQ(std::ranges::count(heardCommands(), LEAGUE_BATTLE_RESULT), 1);
    EXPECT_EQ(pushed<LeagueBattleResult>(LEAGUE_BATTLE_RESULT).is_win(), 2) << "no battle was fought";
    EXPECT_EQ(ask<LeagueBattleOpenConfig>(LEAGUE_BATTLE_GET_CONFIG).status(), LB_STATUS_NOT_IN);
}

TEST_F(GuildGamesTest, AHeldWarOutlastsItsTimeUntilItIsEnded) {
    logInTo(LEAGUE_POS_VICE_HEAD);
    // The hold is set before the sign-up, and the clock then runs a minute past the normal end.
    edit([](Role& role) { holdGuildWars(role.world, true); });
    request(LEAGUE_BATTLE_PART_IN);
    heard.clear();
    clock.advance(kWarReadySeconds + kWarSeconds + 60);
    sandbox.settle();
    EXPECT_EQ(std::ranges::count(heardCommands(), LEAGUE_BATTLE_RESULT), 0) << "the held war is still on";
    // Ending the war overrides the hold, and the next settle announces the result once.
    edit([](Role& role) { endGuildWar(role.world, role.player().league_id()); });
    sandbox.settle();
    EXPECT_EQ(std::ranges::count(heardCommands(), LEAGUE_BATTLE_RESULT), 1);
}

}  // namespace
}  // namespace sandbox
