/*
 * Pushes server messages into a logged-in session and checks what the state records, their signals
 * and the screen make of them. The fixture creates a role and logs it in first, so a push meets
 * records that already hold data. A push with an error code must leave the records alone, and a
 * partial one must change just the fields it names. Later tests cover popups, which depend on
 * whether a battle is running, on the scene, on the level reached and on whether the player is a
 * guest.
 */
#include "app/csv/rows/ItemRow.h"
#include "app/csv/rows/MissionRow.h"
#include "app/face/MyApp.h"
#include "app/global/ChatManager.h"
#include "app/global/CommManager.h"
#include "app/global/FriendManager.h"
#include "app/global/HeroManager.h"
#include "app/global/ItemManager.h"
#include "app/global/LeagueManager.h"
#include "app/global/MissionManager.h"
#include "app/global/PassManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/CitadelArgs.h"
#include "app/helper/links/CityArgs.h"
#include "app/helper/links/EventArgs.h"
#include "app/helper/links/PushArgs.h"
#include "app/helper/links/WaysArgs.h"
#include "app/session/GlobalListen.h"
#include "engine/animation/Armature.h"
#include "tests/app/session/SessionTest.h"

namespace korvane {
namespace {

using testing::ElementsAre;

// Login is complete when a test body starts, so signals connected there count the test's own
// pushes and not those of the login.
class Pushes : public SessionTest {
protected:
    explicit Pushes(std::vector<std::string> overrides = {}) : SessionTest(std::move(overrides)) {
        offer<UpgradeArgs>();
        sandbox.createRole("ann");
        logIn("ann");
    }

    // Sends a player record with nothing but the level, which relies on partial records being
    // merged.
    void reachLevel(int level) { push<PlayerInfo>(PLAYER_INFO_CHANGE_NOTIFY, fmt::format("level: {}", level)); }
};

TEST_F(Pushes, PartialRecordsKeepTheOtherFieldsAndListsDoNotGrow) {
    // Each merged push raises its record's signal once, and a refused one none.
    int record_changes = 0;
    int flag_changes = 0;
    state::player().changed.connect(&application, [&] { ++record_changes; });
    state::player().flags_changed.connect(&application, [&] { ++flag_changes; });
    push<PlayerInfo>(PLAYER_INFO_CHANGE_NOTIFY, "tower_rewards { array: [1, 2, 3] }");
    // A plain protobuf merge would append and give [1, 2, 3, 4]. The list has to be replaced, so 4
    // alone is expected below.
    push<PlayerInfo>(PLAYER_INFO_CHANGE_NOTIFY, "tower_rewards { array: 4 }");
    // The first number is the new total and the second the change. Money becomes 50, whatever it
    // was before.
    push(MONEY_CHANGE_NOTIFY, PROTO<Int32ValueChange>(50, -7));
    push(MONEY_CHANGE_NOTIFY, PROTO<Int32ValueChange>(1, 1), ERROR_LOGIC);
    push<PointChangeNotify>(POINT_CHANGE_NOTIFY, "point: 8 point_pay: 9");
    push<VipChange>(VIP_CHANGE_NOTIFY, "vip: 2 vip_score: 30 next_vip_exp: 70");
    push(ENERGY_CHANGE_NOTIFY, PROTO<Int32ValueChange>(11, 1));
    push<PlayerFlag>(PLAYER_FLAG_GET_RESP, "client_flag: 5");

    const auto& me = state::player();
    // None of the pushes carried the account, so it has to be as the login left it.
    EXPECT_EQ(me.account(), "ann");
    EXPECT_THAT(me.tower_rewards().array(), ElementsAre(4));
    // The last two entries count signals: five accepted pushes touched the player record (two of
    // rewards, then money, points and VIP), and two touched the flags.
    EXPECT_THAT((std::vector<int>{me.money(), me.point(), me.point_pay(), me.vip(), me.vip_score(), me.next_vip_exp(),
                                  me.flag_energy(), me.flag_client_flag(), record_changes, flag_changes}),
                ElementsAre(50, 8, 9, 2, 30, 70, 11, 5, 5, 2));

    push<HonorScoreChange>(HONOR_SCORE_CHANGE_NOTIFY, "honorbattle_rank: 0 honorbattle_score: 10");
    EXPECT_FALSE(me.isHonorRankUp());
    push<HonorScoreChange>(HONOR_SCORE_CHANGE_NOTIFY, "honorbattle_rank: 2 honorbattle_score: 20");
    push<HonorScoreChange>(HONOR_SCORE_CHANGE_NOTIFY, "honorbattle_rank: 1 honorbattle_score: 15");
    // The rank went from 0 to 2 and back to 1. The rise is still reported, while the score below
    // follows the latest push.
    EXPECT_TRUE(me.isHonorRankUp());
    EXPECT_EQ(me.honorbattle_score(), 15);

    int button_changes = 0;
    state::comm().buttons_changed.connect(&application, [&] { ++button_changes; });
    push(ACTIVE_BTN_NOTIFY, PROTO<Int32Array>(std::vector{1, 1, 1}));
    // Replaces the earlier list, so button 3 disappears. Positions count from 1, which makes the
    // second entry button 2, and the single push then sets button 1 to 2.
    push(ACTIVE_BTN_NOTIFY, PROTO<Int32Array>(std::vector{0, 1}));
    push(ACTIVE_BTN_NOTIFY_SINGLE, PROTO<Int32IDValue>(1, 2));
    EXPECT_EQ(state::comm().activeButtons(), (std::map<int, int>{{1, 2}, {2, 1}}));
    EXPECT_EQ(button_changes, 3);
}

TEST_F(Pushes, ItemsHeroesAndStagesFollowTheServer) {
    push<ItemInfoList>(ITEM_ADD_NOTIFY, "list { id: 77 item_id: 5513 item_num: 4 page: ITEM_PAGE_BAG }");
    // The value is what remains and not what is taken: of 4 items 3 are left, where subtracting
    // would leave 1.
    push<Int64IDValueArray>(ITEM_REMOVE_NOTIFY, "array { id: 77 value: 3 }");
    EXPECT_EQ(state::item().getItemNum(5513), 3);
    push(ITEM_REMOVE_NOTIFY, PROTO<StringMsg>("The bag is locked"), ERROR_LOGIC);
    player.expectText("The bag is locked");

    // Taken before the push and read after it, so the push has to update this very record. A
    // replacement in the list would leave it with the old power.
    const auto hero = *state::hero().getHeroList().begin();
    auto stronger = *hero;
    stronger.mutable_attrs()->set_power(hero->attrs().power() + 500);
    MercenaryInfoList heroes;
    *heroes.add_list() = stronger;
    push(HERO_CHANGE_NOTIFY, heroes);
    EXPECT_EQ(hero->attrs().power(), stronger.attrs().power());
    player.expectText(csv<MercenaryRow>(hero->mercenary_id())->name());

    const auto stage = *state::pass().getAllScores().begin();
    const int chapter = stage->map_id();
    int stars_seen = 0;
    // Reads the score inside the handler, so it sees 3 only if the record is updated before the
    // signal is raised.
    state::pass().changed.connect(&application, [&] { stars_seen = stage->score(); });
    push<MapBattleScoreList>(PASS_ENEMY_TEAM_CHANGE,
                             fmt::format("list {{ enemy_team_id: {} score: 3 }}", stage->enemy_team_id()));
    EXPECT_EQ(stars_seen, 3);
    // The push named the team and the score alone, so the chapter must survive the merge.
    EXPECT_EQ(stage->map_id(), chapter);
}

TEST_F(Pushes, OnlyAnAcceptedMissionThatCannotBeRepeatedIsFinishedForGood) {
    auto& missions = state::mission();
    // Drops the missions that the login brought, so that the lists below hold the test's own.
    missions.setAcceptedData({});
    const auto rows = csvAll<MissionRow>();
    // A repeatable mission is taken from the table, so the test does not depend on a particular
    // id.
    const int daily = std::ranges::find_if(rows, &MissionRow::can_repeat)->mission_id();
    const auto complete = [&](int id) {
        push<ConfigMsg_pb::MissionRewardList>(MISSION_COMPLETE, fmt::format("id: {}", id));
    };

    push<MissionInfo>(MISSION_CHANGE_NOTIFY, "mission_id: 1002");
    // Mission 1002 was not accepted: the change above does not accept it, and completing it must
    // not put it among the finished ids checked at the end.
    complete(1002);
    EXPECT_TRUE(missions.acceptedMissions().empty());

    // Accepts three missions that end in three ways: 1001 is completed for good, the daily one is
    // completed but can be repeated, and 1002 is removed. One finished id results.
    push<MissionInfoList>(MISSION_LIST_CHANGE_NOTIFY,
                          fmt::format("list [{{mission_id: 1001}}, {{mission_id: 1002}}, {{mission_id: {}}}]", daily));
    push<MissionInfo>(MISSION_CHANGE_NOTIFY, "mission_id: 1001 star: 2");
    EXPECT_EQ(missions.getMissionInfoById(1001)->star(), 2);
    complete(1001);
    complete(daily);
    push(MISSION_REMOVE_NOTIFY, PROTO<Int32Array>(std::vector{1002}));
    EXPECT_TRUE(missions.acceptedMissions().empty());
    EXPECT_THAT(missions.finishedIds(), ElementsAre(1001));
}

TEST_F(Pushes, ABlockedPlayersLinesAreDroppedUntilTheEntryIsDeleted) {
    ChatReceiveMsg line;
    line.set_from_id(9);
    FriendInfo blocked;
    blocked.set_target_id(9);
    blocked.set_type(ConfigMsg_pb::FRIEND_TYPE_BLACKLIST);
    line.set_channel(CHAT_CHANNEL_WORLD);
    push(FRIEND_BLACKLIST_SET, blocked);
    push(CHAT_RECEIVE_MSG, line);
    push(FRIEND_DELETE, PROTO<Int64ID>(9));
    push(CHAT_RECEIVE_MSG, line);
    // Of two equal lines, the one sent during the block is gone for good and the one after the
    // deletion is kept.
    EXPECT_EQ(state::chat().getChannelMsgs(line.channel()).size(), 1);
}

TEST_F(Pushes, AnEnergyReplyMovesTheFriendsItNamesWhoeverAskedAndSaysSoOnce) {
    const auto entry = [](int id, std::string_view energy) {
        return fmt::format("list {{ target_id: {} type: {} {} }}", id, int{ConfigMsg_pb::FRIEND_TYPE_FRIEND}, energy);
    };
    // Two text fragments with a repeated field, put together, give one list of two friends.
    push<FriendInfoList>(FRIEND_LIST_CHANGE_NOTIFY, entry(9, "energy_give: 0") + entry(10, "energy_receive: 1"));
    const int held = state::friends().friendList().size();
    int changes = 0;
    state::friends().changed.connect(&application, [&] { ++changes; });
    push<FriendInfoList>(FRIEND_ENERGY_GIVE, entry(9, "energy_give: 1"));
    push<FriendInfoList>(FRIEND_ENERGY_RECEIVE, entry(10, "energy_receive: 2"));
    push(FRIEND_ENERGY_GIVE, PROTO<StringMsg>("Given already"), ERROR_LOGIC);
    const auto& friends = state::friends().friendList();
    EXPECT_EQ(friends.find(9)->energy_give(), 1);
    EXPECT_EQ(friends.find(10)->energy_receive(), 2);
    // Entries are matched by their target id and merged, so replies about known friends add none.
    EXPECT_EQ(friends.size(), held);
    // The refused reply raises no signal, which leaves one for each accepted reply.
    EXPECT_EQ(changes, 2);
}

TEST_F(Pushes, GuildNewsIsKeptAndOpensNothingDuringABattle) {
    offer<LeagueWarResultArgs>();
    const auto& league = state::league();
    std::vector<std::string> seen;
    state::league().changed.connect(&application, [&] { seen.push_back(league.guild().name()); });
    push<LeagueInfo>(LEAGUE_INFO_CHANGE_NOTIFY, "name: 'Owls'");
    // Has no name, so "Owls" must come through from the push before it.
    push<LeagueInfo>(LEAGUE_INFO_CHANGE_NOTIFY, "level: 4");
    push(CONTRIBUTION_CHANGE_NOTIFY, PROTO<Int32ValueChange>(60, 15));
    // The league id of this record goes to the player's own record as well.
    push<LeagueMemberInfo>(LEAGUE_MEMBER_SELF, "league_id: 12");
    EXPECT_EQ(league.guild().name(), "Owls");
    EXPECT_EQ(league.member().contribution(), 60);
    EXPECT_EQ(state::player().league_id(), 12);
    // Raised once the record holds what each push brought.
    EXPECT_THAT(seen, ElementsAre("Owls", "Owls", "Owls", "Owls"));

    // The battle round has to come first: the windows and the text that the second round puts on
    // the screen would otherwise still be there when their absence is checked.
    for (const bool in_battle : {true, false}) {
        state::comm().setInBattle(in_battle);
        push<LeagueBattleMsg>(LEAGUE_BATTLE_MSG, "pos: 1");
        // One message in each round, which shows that the first round's did not carry over.
        EXPECT_EQ(league.warMessages().size(), 1);
        push<LeagueBattleResult>(LEAGUE_BATTLE_RESULT, "score: 40");
        push(LEAGUE_BATTLE_MATCH_NOTIFY, Int32ID());
        push(SYSTEM_ROLL_MSG, PROTO<StringMsg>("Hear ye"));
        wait(1);
        EXPECT_TRUE(league.resultToShow() && league.warMessages().empty());
        // Read as "closed exactly while in battle"; the two lines after it follow the same
        // pattern. The result itself is kept in both rounds.
        EXPECT_EQ(!opened<LeagueWarResultArgs>(), in_battle);
        EXPECT_EQ(!player.sees("btn_1"), in_battle);
        EXPECT_EQ(player.tree().find("Hear") == std::string::npos, in_battle);
    }
    EXPECT_EQ(league.battleResult().score(), 40);
}

TEST_F(Pushes, AShortageOpensTheWaysToGetAndTheCommandsListenersStillRun) {
    offer<ResourceWaysArgs>();
    int heard = 0;
    net.addListen(ITEM_USE, &application, [&](const Reply&) { ++heard; });
    // Answers ITEM_USE with the given error and body and returns the topic and title of the popup,
    // or "" if none opened. The popup is removed so that the next call cannot find it again.
    const auto offered = [&](int error, const std::string& body) -> std::string {
        sandbox.pushBytes(encodeReply({ITEM_USE, body, error}));
        sandbox.settle();
        const auto popup = opened<ResourceWaysArgs>("_resources_get_ways_");
        if (!popup) return "";
        popup->removeFromParent();
        return popup->args.topic + " " + popup->args.title;
    };
    // The text is empty and the second field carries the id of the item that is short.
    const auto lacking = [](int item_id) { return PROTO<StringMsg>("", item_id).SerializeAsString(); };

    EXPECT_EQ(offered(ERROR_POINT_NOT_ENOUGH, ""), "no_point Diamonds");
    EXPECT_EQ(offered(ERROR_ITEM_NOT_ENOUGH, lacking(5513)), "item_5513 " + csv<ItemRow>(5513)->name());
    EXPECT_EQ(offered(ERROR_ITEM_NOT_ENOUGH, lacking(4000)), "");
    EXPECT_EQ(offered(ERROR_ITEM_NOT_ENOUGH, lacking(987654)), "");
    // The stray byte makes the body undecodable, so the item cannot be known and nothing opens,
    // although the same id worked above.
    EXPECT_EQ(offered(ERROR_ITEM_NOT_ENOUGH, lacking(5513) + "\xff"), "");
    EXPECT_EQ(offered(ERROR_LOGIC, ""), "");
    state::comm().setInBattle(true);
    EXPECT_EQ(offered(ERROR_POINT_NOT_ENOUGH, ""), "");
    // One for each of the seven calls, whether or not a popup opened.
    EXPECT_EQ(heard, 7);
}

TEST_F(Pushes, TheServerStartsABattleOrOffersIt) {
    offer<BattleBeginArgs>();
    offer<CitadelArgs>();
    offer<MainSceneArgs>();
    TableTeamInfo table;
    // Pushes a table of the given type and returns the scene that the popup would go back to, or
    // "" if there was no popup. The popup must carry the table's bytes unchanged.
    const auto begin = [&](TableTypes type) -> std::string {
        table.set_type(type);
        push(BATTLE_BEGIN_LOAD, table);
        const auto popup = opened<BattleBeginArgs>();
        if (!popup) return "";
        EXPECT_EQ(popup->args.body, table.SerializeAsString());
        popup->removeFromParent();
        return popup->args.return_scene;
    };

    EXPECT_EQ(begin(TABLE_TYPE_TOUR_2), "ArenaScene");
    sandbox.disturb(BATTLE_CLIENT_LOAD_OK_RA, {.silent = true});
    // The same type gives a popup further down, once the citadel is the current scene. Here there
    // is none, and the end of the battle changes no scene either.
    EXPECT_EQ(begin(TABLE_TYPE_REMOTE_CHALLENGE), "");
    push(REMOTE_ARENA_BATTLE_OVER, Int32ID());
    EXPECT_FALSE(director().pendingScene());

    Router::enterScene(CitadelArgs{});
    // Lets the scene change take effect before the next push, which depends on the current scene.
    wait(kFrame);
    EXPECT_EQ(begin(TABLE_TYPE_REMOTE_CHALLENGE), "CitadelScene");
    push(REMOTE_ARENA_BATTLE_OVER, Int32ID());
    player.expectShown("MainScene");

    state::comm().setInBattle(true);
    // Neither type offers anything during a battle.
    EXPECT_EQ(begin(TABLE_TYPE_TOUR_1) + begin(TABLE_TYPE_REMOTE_CHALLENGE), "");
    // Three remote challenges have been pushed by now, yet the request went out once.
    EXPECT_EQ(sent(BATTLE_CLIENT_LOAD_OK_RA), 1);
    table.set_type(TABLE_TYPE_INTEGRAL);
    const auto body = table.SerializeAsString();
    // Without a count the expectation means exactly one call, so the refused push at the end must
    // not start a second battle.
    EXPECT_CALL(battles, cpp_StartRemoteBattle(std::string_view(body), std::string_view("HonorBattleScene")));
    push(BATTLE_BEGIN_LOAD, table);
    push(BATTLE_BEGIN_LOAD, table, ERROR_LOGIC);
}

class PushesOnIos : public testing::WithParamInterface<const char*>, public Pushes {
protected:
    // GetParam() is static, so it can be used here before the base that logs in is built.
    PushesOnIos() : Pushes({"platform=ios", std::string("language=") + GetParam()}) {}
};
INSTANTIATE_TEST_SUITE_P(, PushesOnIos, support::kBothLanguages, support::languageName);

TEST_P(PushesOnIos, ANewLevelIsCelebratedAndOnlyOneAsksForARating) {
    int rises = 0;
    state::global_listen().level_rose.connect(&application, [&] { ++rises; });
    reachLevel(1);
    EXPECT_FALSE(opened<UpgradeArgs>());
    reachLevel(20);
    EXPECT_TRUE(opened<UpgradeArgs>());
    EXPECT_FALSE(player.sees("btn_1"));
    reachLevel(18);
    reachLevel(19);
    // Two rises, to 20 and from 18 to 19. Level 1 and the drop to 18 do not count.
    EXPECT_EQ(rises, 2);
    EXPECT_TRUE(player.find<engine::Armature>("xiaozhushou")->playing());
    // Counted before the tap, so the button has to add exactly one call to the host. It appears at
    // level 19, though 20 had not brought it.
    const auto calls = host.calls().size();
    player.wait(2).snapshot(fmt::format("rating-prompt-{}", GetParam())).tap("btn_1");
    EXPECT_EQ(host.calls().size(), calls + 1);
}

struct PushesForAGuest : Pushes {
    // Becomes a guest after the base class has logged in and before any level is pushed.
    PushesForAGuest() : Pushes({"game.STRING_ORDER=right"}) { application.is_guest = true; }
};

TEST_F(PushesForAGuest, TwoLevelsAskForTheAccountToBeBound) {
    for (const int level : {15, 16, 19, 22}) {
        reachLevel(level);
        EXPECT_EQ(player.sees("btn_2"), level == 16 || level == 22) << level;
        // Clears the prompt, or the one from level 16 would still be found at 19.
        scene->removeAllChildren();
    }
}

}  // namespace
}  // namespace korvane
