/*
 * Checks what a session holds of the player, the login lists, the line-ups and the activities, and
 * what is left when the session ends. The state:: calls go to the current GlobalObj, so a manager
 * taken from them belongs to one session, while a record handle can outlive it. Registry,
 * PlayerState, CommState and LoginLists are one fixture under four names. The tests write records
 * as protobuf text and read them back through the managers; expectEachTold runs a list of writes
 * and compares the signals of each with the number in its row.
 */
#include "app/global/CarrierManager.h"
#include "app/global/CommManager.h"
#include "app/global/FashionManager.h"
#include "app/global/GlobalObj.h"
#include "app/global/HeroManager.h"
#include "app/global/NotifyManager.h"
#include "app/global/PassManager.h"
#include "app/global/PlayerManager.h"
#include "app/global/SceneMemory.h"
#include "app/global/SkillManager.h"
#include "app/global/WeaponManager.h"
#include "app/protobuf/GameCmd.pb.h"
#include "tests/app/global/StateTest.h"

namespace korvane {
namespace {

using Registry = StateTest;
using PlayerState = StateTest;
using CommState = StateTest;
using LoginLists = StateTest;

TEST_F(Registry, ANewLoginLeavesNothingOfTheOldAndKeptRecordsStaySafe) {
    state::player().setPlayerInfo(msg("level: 9"));
    state::hero().seHeroList(msg("list { id: 7 level: 3 }"));
    state::comm().memory<SceneMemory>().treasure.is_open = true;
    state::comm().setPointWarning(PointWarning::WIPE_OUT);
    const auto kept = state::hero().getHero(7);

    {
        // The new session is built while the old one still lives, and only then does the old one
        // go. Its end must not clear the current session that next has become, hence the
        // comparison by address.
        const GlobalObj next;
        session.reset();
        ASSERT_EQ(&global(), &next);
        ASSERT_EQ(&state::player(), &next.player());
        EXPECT_EQ(state::player().level(), 0);
        EXPECT_FALSE(state::comm().memory<SceneMemory>().treasure.is_open);
        EXPECT_FALSE(state::comm().getPointWarning(PointWarning::WIPE_OUT));
        // Reading a hero that this session does not hold fails and names the record's type; it
        // does not pass for a hero of level 0.
        EXPECT_THAT([] { state::hero().getHero(7)->level(); }, support::failsWith("MercenaryInfo"));
        EXPECT_THAT([] { global().guide(); }, support::failsWith("guide"));
    }
    // The session that held this hero is gone, as is the one after it, yet the handle still reads
    // its level.
    EXPECT_EQ(kept->level(), 3);
    EXPECT_FALSE(hasGlobal());
    EXPECT_THAT([] { global(); }, support::failsWith("no session"));
    EXPECT_THAT([] { state::player(); }, support::failsWith("no session"));
}

TEST_F(PlayerState, APushKeepsOtherFieldsAndReplacesTheListsThatItCarries) {
    auto& player = state::player();
    // held is taken before the first write and read after later ones, so the manager has to
    // rewrite its record in place; replacing the object would leave the reference dangling.
    const auto& held = player.getPlayerInfo();
    player.setPlayerInfo(
        msg("name: 'Falcon' money: 5 point: 8 tower_rewards { array: [1, 2, 3] } tower_enemy_teams { array: [4] }"));
    // An explicit money: 0 overwrites the 5, so a field counts when it is present, even as zero. A
    // plain protobuf merge would append and give 1, 2, 3, 9; here a list that is carried replaces
    // the held one, and one not carried stays.
    player.mergePlayerInfo(msg("money: 0 factory_iron: 2 tower_rewards { array: [9] }"));
    EXPECT_EQ(std::tuple(player.name(), held.money(), player.point(), player.factory_iron()),
              std::tuple("Falcon", 0, 8, 2));
    EXPECT_THAT(player.tower_rewards().array(), ElementsAre(9));
    EXPECT_THAT(player.tower_enemy_teams().array(), ElementsAre(4));

    player.setPlayerFlag(msg("energy: 60 friend_red: 1"));
    player.mergePlayerFlag(msg("friend_red: 0 medal_best_get: 2"));
    EXPECT_EQ(std::tuple(player.flag_energy(), player.flag_friend_red(), player.flag_medal_best_get()),
              std::tuple(60, 0, 2));

    // Unlike the merge, setPlayerInfo drops what it does not carry, so point falls from 8 to 0.
    player.setPlayerInfo(msg("money: 1"));
    EXPECT_EQ(held.point(), 0);
}

TEST_F(PlayerState, WhatAScreenWritesIsToldToTheRecordsFollowers) {
    auto& player = state::player();
    std::string told;
    const Object listener;
    // The record and its flags have separate signals. Both callbacks read the player again, so the
    // text also proves that the value was written before it was told.
    player.changed.connect(&listener, [&] { told += "record " + player.name() + ";"; });
    player.flags_changed.connect(&listener, [&] { told += fmt::format("flags {};", player.flag_boss_guess()); });
    player.rename("Falcon");
    player.setBossGuess(12);
    EXPECT_EQ(told, "record Falcon;flags 12;");
}

TEST_F(PlayerState, EachWriteOfTheFlagsSaysSoOnce) {
    auto& player = state::player();
    // The VIP times are read through their own getter but are told through flags_changed, so a
    // follower of the flags hears of them too.
    const ToldWrite writes[] = {
        {"the login's flags", [&] { player.setPlayerFlag(msg("energy: 60")); }, 1},
        {"a push", [&] { player.mergePlayerFlag(msg("friend_red: 1")); }, 1},
        {"a reply", [&] { player.editPlayerFlag([](auto& flags) { flags.set_energy(59); }); }, 1},
        {"the VIP times", [&] { player.setVIPTimes(msg("list { energy: 5 }")); }, 1},
    };
    expectEachTold(player.flags_changed, writes);
    EXPECT_EQ(player.getVIPTimes().list(0).energy(), 5);
}

// Outfits, skills and notices have a signal each, and expectEachTold watches one at a time, hence
// three runs of a single row.
TEST_F(LoginLists, EachListThatOnlyTheLoginBringsIsTakenWholeAndSaysSoOnce) {
    const ToldWrite outfits[] = {
        {"outfits", [] { state::fashion().setData(msg("list { fashion_id: 3 }")); }, 1},
    };
    expectEachTold(state::fashion().changed, outfits);
    const ToldWrite skills[] = {
        {"skills", [] { state::skill().setData(msg("list { id: 4 }")); }, 1},
    };
    expectEachTold(state::skill().changed, skills);
    const ToldWrite notices[] = {
        {"notices", [] { state::notify().setData(msg("list { id: 5 }")); }, 1},
    };
    expectEachTold(state::notify().changed, notices);
    EXPECT_EQ(std::tuple(state::fashion().fashionList().list(0).fashion_id(), state::skill().skillList().list(0).id(),
                         state::notify().notifyList().list(0).id()),
              std::tuple(3, 4, 5));
}

TEST_F(PlayerState, OccasionsToShareFollowTheRecords) {
    tables.add("mercenary", {{"id", 1503}, {"hero_type", 1501}});
    tables.add("gun", {{"id", 5000}, {"star", 5}, {"gun_group_type", 8}});
    tables.load();
    auto& player = state::player();
    const auto occasions = [&] {
        std::vector<ShareType> met;
        // Walking the raw numbers puts the occasions in the order of the enum's values, which the
        // expected list has to keep.
        for (int type = 0; type <= 28; ++type) {
            if (player.canShare(ShareType(type))) met.push_back(ShareType(type));
        }
        return met;
    };
    EXPECT_THAT(occasions(), IsEmpty());

    player.setPlayerInfo(msg("level: 40 honorbattle_rank: 4"));
    // 0x4000001 sets bits 0 and 26, which stand for PLAYER30 and TEAM_PASS below. ShareType(0)
    // must not pass for shared on account of bit 0.
    player.setPlayerFlag(msg("tower_history_max: 10 share_reward_flag: 0x4000001"));
    // The hero's own id is 1503; the occasion is met through the hero_type 1501 in its row.
    state::hero().seHeroList(msg("list { id: 1 mercenary_id: 1503 }"));
    state::weapon().setData(msg("list { id: 2 gun_id: 5000 star: 5 }"));
    state::carrier().setCarrierList(msg("list { id: 5013 carrier_id: 5009 star: 4 }"));
    state::pass().setData(
        msg("list { enemy_team_id: 3502 type: PASS_TYPE_NIGHTMARE score: -1 }"
            "list { enemy_team_id: 3501 type: PASS_TYPE_NIGHTMARE score: 1 }"));
    using enum ShareType;
    // PLAYER30 is listed although it is already shared: canShare tells whether the records meet
    // the occasion, not whether it has been used.
    EXPECT_THAT(occasions(), ElementsAre(PLAYER30, PLAYER40, HONOR5, GET_HERO_1501, GET_CARRIER_PL, GET_GUN, GUN5,
                                         TOWER10, TEAM_PASS));
    EXPECT_TRUE(player.isShared(PLAYER30) && player.isShared(TEAM_PASS));
    EXPECT_FALSE(player.isShared(PLAYER40) || player.isShared(ShareType(0)));
}

TEST_F(PlayerState, TwelveChaptersAreAnOccasionOnceTheThirteenthOpens) {
    std::string stages;
    for (int chapter = 1; chapter <= 13; ++chapter) {
        tables.add("map", {{"map_id", 100 + chapter}});
        tables.add("enemyteam", {{"team_id", 1000 + chapter}, {"index", 1}});
        // Chapters 1 to 12 are won with 3 and the thirteenth starts locked at -2, so twelve won
        // chapters alone are not enough. The push to -1 only opens stage 1013 and that settles it.
        stages += fmt::format("list {{ enemy_team_id: {} map_id: {} type: PASS_TYPE_NORMAL_NORMAL score: {} }}",
                              1000 + chapter, 100 + chapter, chapter < 13 ? 3 : -2);
    }
    tables.load();
    state::pass().setData(msg(stages));
    EXPECT_FALSE(state::player().canShare(ShareType::STORY12));
    state::pass().changeData(msg("list { enemy_team_id: 1013 score: -1 }"));
    EXPECT_TRUE(state::player().canShare(ShareType::STORY12));
}

TEST_F(PlayerState, ASeenChapterIsReportedAndWaitsForThePush) {
    std::vector<std::pair<int, std::string>> sent;
    global().hooks.tell = [&](int cmd, const auto& body) { sent.emplace_back(cmd, body.SerializeAsString()); };
    state::player().setPlayerFlag(msg("pass_chapter_normal: 7 pass_chapter_hero: 3"));
    state::player().setPassChapter(PassKind::Elite, 4);
    // The body is compared as protobuf bytes, the last being the chapter 4. The literal works
    // because it has no zero byte, which would cut it short.
    EXPECT_THAT(sent, ElementsAre(testing::Pair(GameCmd_pb::PLAYER_SET_PASS_CHAPTER, "\x08\x02\x10\x04")));
    // Reporting does not touch the held flags: the elite chapter stays at the login's 3.
    EXPECT_EQ(state::player().getPassChapter(PassKind::Elite), 3);
}

TEST_F(PlayerState, LoginDaysTurnAtMidnight) {
    const auto noon = clock.wallSeconds();
    const auto midnight = noon + 12 * 3600;
    auto& player = state::player();
    player.editPlayerInfo([&](auto& info) { info.set_create_time(noon); });
    // A time before the creation still gives day 1, so the count never starts below that. One
    // second before midnight is day 1 as well, and without an argument the server time decides.
    EXPECT_EQ(player.getLoginDays(noon - 5 * 86'400), 1);
    EXPECT_EQ(player.getLoginDays(midnight - 1), 1);
    state::comm().updateServerTime(midnight);
    EXPECT_EQ(player.getLoginDays(), 2);
}

TEST_F(CommState, LineUpsCountOnlyHeldUnitsOfKnownRowsAndAreReplacedWhole) {
    using namespace LogicMsg_pb;
    // Monster 5001 shares its id with the carrier, so taking a carrier's id for its monster_id
    // would yield 5001 instead of 13.
    for (const int id : {11, 12, 13, 5001}) tables.add("monster", {{"id", id}});
    tables.add("mercenary", {{"id", 1001}, {"monster_id", 11}});
    tables.add("mercenary", {{"id", 1101}, {"monster_id", 12}});
    tables.add("carrier", {{"id", 5001}, {"star", 2}, {"quality", 20}, {"monster_id", 13}});
    tables.load();
    state::hero().seHeroList(
        msg("list { id: 1 mercenary_id: 1001 attrs { power: 10.5 } }"
            "list { id: 2 mercenary_id: 1101 attrs { power: 20 } }"
            "list { id: 4 mercenary_id: 7777 }"));
    state::carrier().setCarrierList(
        msg("list { id: 3 carrier_id: 5001 star: 2 quality: 20 } list { id: 6 carrier_id: 7777 }"));
    auto& comm = state::comm();
    comm.setBattleHerosList(msg(
        "list { battle_list_type: BATTLE_LIST_TYPE_TOWER id_heros { array: [0, 0] } id_carriers { array: 0 } }"
        "list { battle_list_type: BATTLE_LIST_TYPE_COMMON id_heros { array: [2, 0, 99, 1, 4] } id_carriers { array: "
        "[3, 6] } }"));
    // Heroes come in line-up order, then carriers: hero 2 gives 12, hero 1 gives 11, carrier 3
    // gives 13. The 0 is an empty slot, 99 is not held, and hero 4 and carrier 6 have no row. The
    // power is 10.5 + 20.
    EXPECT_THAT(comm.getBattleListMonsters(), ElementsAre(12, 11, 13));
    EXPECT_EQ(comm.getPower(), 30.5);
    EXPECT_TRUE(comm.hasCarrierInHeroList(BATTLE_LIST_TYPE_COMMON) && !comm.isHeroListEmpty(BATTLE_LIST_TYPE_COMMON));
    // A line-up of zeros and one that was not sent at all answer alike.
    for (const auto type : {BATTLE_LIST_TYPE_TOWER, BATTLE_LIST_TYPE_ARENA}) {
        EXPECT_TRUE(comm.isHeroListEmpty(type) && !comm.hasCarrierInHeroList(type));
        EXPECT_THAT(comm.getBattleListMonsters(type), IsEmpty());
    }

    // The handle follows the new list, as it reads [1] afterwards, while the tower's line-up,
    // missing from that list, is gone.
    const auto kept = comm.getBattleList();
    comm.setBattleHerosList(msg("list { battle_list_type: BATTLE_LIST_TYPE_COMMON id_heros { array: [1] } }"));
    EXPECT_THAT(kept->id_heros().array(), ElementsAre(1));
    EXPECT_FALSE(comm.getBattleList(BATTLE_LIST_TYPE_TOWER));
}

TEST_F(CommState, EachWriteOfTheLineUpsAndOfTheActivitiesSaysSoOnce) {
    auto& comm = state::comm();
    const ToldWrite line_ups[] = {
        {"a list", [&] { comm.setBattleHerosList(msg("list { battle_list_type: BATTLE_LIST_TYPE_COMMON }")); }, 1},
        {"an empty list", [&] { comm.setBattleHerosList({}); }, 1},
    };
    expectEachTold(comm.line_ups_changed, line_ups);
    const ToldWrite buttons[] = {
        {"every state", [&] { comm.setActiveButtons(msg("array: [1, 2]")); }, 1},
        {"no state", [&] { comm.setActiveButtons({}); }, 1},
        {"one state", [&] { comm.setActiveButton(LogicMsg_pb::Activity_7Day, 2); }, 1},
    };
    expectEachTold(comm.buttons_changed, buttons);
    // Only the last write is left, so the empty message did clear the two earlier states besides
    // telling.
    EXPECT_EQ(comm.activeButtons(), (std::map<int, int>{{LogicMsg_pb::Activity_7Day, 2}}));
}

TEST_F(CommState, ActivitiesCountFromOneAndTheBlackShopStaysAnHour) {
    auto& comm = state::comm();
    comm.setActiveButtons(msg("array: [1, 1, 1, 1]"));
    // The shorter list replaces the four states. Its first entry answers for Activity_7Day and its
    // second for Activity_Reward; a state of 0 is still a state, unlike the nullopt of one not
    // sent.
    comm.setActiveButtons(msg("array: [2, 0]"));
    EXPECT_EQ(comm.activeButton(LogicMsg_pb::Activity_7Day), 2);
    EXPECT_EQ(comm.activeButton(LogicMsg_pb::Activity_Reward), 0);
    EXPECT_EQ(comm.activeButton(LogicMsg_pb::Activity_FirstPay), std::nullopt);

    // 3599 seconds after the last shop it is open; one second more makes 3600 and closes it.
    state::player().editPlayerFlag([&](auto& flags) { flags.set_last_black_shop(clock.wallSeconds() - 3599); });
    EXPECT_TRUE(comm.isBlackShopOpen());
    comm.updateServerTime(comm.serverTime() + 1);
    EXPECT_FALSE(comm.isBlackShopOpen());

    for (const int level : {120, 3}) tables.add("rolelv", {{"lv", level}});
    tables.load();
    // The level is taken when a session is built, so the rows are loaded first and a new session
    // follows. It is the highest, not the last row added. comm belongs to the session replaced
    // here and must not be used afterwards.
    EXPECT_EQ(session.emplace().comm().top_player_level, 120);
}

}  // namespace
}  // namespace korvane
