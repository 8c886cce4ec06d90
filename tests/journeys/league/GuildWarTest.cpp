// The guild war: a deputy signs the guild up, the match alert leads to the map, a seat in house 1 is taken, left
// before the start and taken again, the server's battle is won, the war's result is shown and left; a member who is
// expelled while on the map leaves it for the guild list.

#include "app/config/Lang.h"
#include "app/face/PopupLayer.h"
#include "app/face/Router.h"
#include "app/global/CommManager.h"
#include "app/global/ItemManager.h"
#include "app/global/LeagueManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/PushArgs.h"
#include "app/module/league/war/LeagueWarScene.h"
#include "app/module/league/war/LeagueWarVSLayer.h"
#include "app/module/league/war/WarRules.h"
#include "app/text/Markup.h"
#include "engine/scene/Director.h"
#include "sandbox/Feature.h"
#include "sandbox/features/league/GuildWar.h"
#include "sandbox/features/league/Leagues.h"
#include "sandbox/rules/Battles.h"
#include "sandbox/rules/Roles.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using sandbox::kVeteran;
using sandbox::Role;

class GuildWarPictures : public BilingualJourney {
protected:
    GuildWarPictures() : BilingualJourney({.check_layouts = true}) {}

    void evening() {
        int start = 0;
        sandbox.edit(kVeteran, [&](Role& role) { start = role.world.dayStart() + 20 * 3600; });
        sandbox.setTime(start);
    }
    /// From the city's guild building to the war card of the hub's activities, which opens on the war tab.
    void openWarTab() {
        player.tap("img_league");
        player.expectScene("LeagueScene").wait(2);
        player.tap("btn3").wait(1).tap("act_3");
        player.expectScene("LeagueActivityScene").wait(1).expectShown("LeagueWar");
    }
    /// A deputy's evening, from the login to the war map, entered through the match's question.
    void enterTheWarMap() {
        sandbox.edit(kVeteran, [](Role& role) { sandbox::joinGuild(role, 0, LogicMsg_pb::LEAGUE_POS_VICE_HEAD); });
        evening();
        player.logIn(kVeteran).expectScene("MainScene").wait(1);
        openWarTab();
        player.tap("LeagueWar/btn_enter").wait(3).expectShown("Alert").tap("Alert/btn_1").wait(1);
        player.expectScene("LeagueWarScene").wait(1);
    }
    std::int64_t guildId() {
        std::int64_t id = 0;
        sandbox.edit(kVeteran, [&](Role& role) { id = role.player().league_id(); });
        return id;
    }
};
INSTANTIATE_TEST_SUITE_P(, GuildWarPictures, support::kBothLanguages, support::languageName);

TEST_P(GuildWarPictures, ADeputySignsUpSitsInAHouseWinsABattleAndSeesTheResult) {
    sandbox.edit(kVeteran, [](Role& role) { sandbox::joinGuild(role, 0, LogicMsg_pb::LEAGUE_POS_VICE_HEAD); });
    evening();
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    openWarTab();
    snapshot("league-war-tab");
    player.tap("LeagueWar/btn_enter").wait(1);
    player.expectText("LeagueWar/btn_enter", GetParam() == std::string("en") ? "Enter" : "进入战场");
    player.wait(2).expectShown("Alert");
    snapshot("league-war-match");
    player.tap("Alert/btn_1").wait(1);
    player.expectScene("LeagueWarScene").wait(1);
    player.expectShown("img_house_1").expectShown("img_house_5").expectShown("label_timer");
    snapshot("league-war-map");

    player.tap("img_house_1").wait(1).expectShown("LeagueWarVSLayer");
    player.wait(1);
    snapshot("league-war-house");
    player.tap("LeagueWarVSLayer/btn_oper").wait(1).expectShown("wait_notice");
    // The server's push of the sides seats the player in the house that is open, on his guild's side.
    const auto seats = "/" + std::to_string(league_war::seatsOf(1));
    player.expectText("LeagueWarVSLayer/img_left_bg/panel_info/label_num", "1" + seats)
        .expectText("LeagueWarVSLayer/img_left_bg/listView_member/#0/label_name",
                    state::player().getPlayerInfo().name());
    snapshot("league-war-seated");
    // Before the start a seat is left at once, and the layer stays open with the button to sit again.
    player.tap("LeagueWarVSLayer/btn_oper").wait(1).expectGone("wait_notice").expectShown("LeagueWarVSLayer");
    player.expectText("LeagueWarVSLayer/img_left_bg/panel_info/label_num", "0" + seats);
    player.tap("LeagueWarVSLayer/btn_oper").wait(1).expectShown("wait_notice");

    // The server pairs the seated once the fighting begins.
    player.waitFor(
        "the war battle", [&] { return player.sees("BattleScene"); }, sandbox::kWarReadySeconds + 20);
    player.winBattle().wait(3);
    // Both halves of the scoreboard: the player's row, and the enemy that he met in the house.
    LogicMsg_pb::PlayerInfo enemy;
    std::string enemy_guild;
    sandbox.edit(kVeteran, [&](Role& role) {
        enemy = role.world.role(role.get(sandbox::kBattle).target_id()).player();
        for (const auto& guild : sandbox::guildsOf(role.world).list()) {
            if (guild.league_id() == enemy.league_id()) enemy_guild = guild.name();
        }
    });
    for (const auto& name : {enemy.name(), enemy_guild}) player.accept(name);
    player.expectText("win0/name", state::player().getPlayerInfo().name());
    player.expectText("failed0/name", enemy.name());
    player.expectText("failed0/league_name", enemy_guild).expectText("failed0/result", LANG("BATTLE_RES_SHIBAI"));
    snapshot("league-war-battle-result");
    player.tap("btn_ok");
    player.waitFor(
        "the map again", [&] { return player.sees("LeagueWarVSLayer"); }, 30);
    snapshot("league-war-feed");

    sandbox.edit(kVeteran, [&](Role& role) { sandbox::endGuildWar(role.world, role.player().league_id()); });
    player.wait(1).expectShown("LeagueWarResultLayer");
    // The pushed result stands over the screen's layers and its bar, whose counters would stand on its crest, and
    // under the boxes.
    const auto pushed = player.find<Node>("LeagueWarResultLayer")->zOrder();
    EXPECT_GE(pushed, kPopupLevelZ);
    EXPECT_LT(pushed, kPopupZ);
    EXPECT_EQ(state::league().battleResult().is_win(), 1);
    // The desktop build tells the weight by which the war was matched, which the guild's results make.
    const auto weight = state::league().battleResult().match_weight();
    EXPECT_GT(weight, 0);
    player.expectText("LeagueWarResultLayer/img_content_bg/Test", std::to_string(weight));
    snapshot("league-war-result");
    player.tap("LeagueWarResultLayer/btn_ok").wait(1);
    player.expectGone("LeagueWarResultLayer");
    player.expectScene("LeagueActivityScene").wait(1).expectShown("LeagueWar");
    snapshot("league-war-tab-entry");

    // The war ranking has the points just won in the guild's total, as the result said.
    const auto total = state::league().battleResult().total_score();
    EXPECT_GT(total, 0);
    LogicMsg_pb::LeagueInfo guild;
    sandbox.edit(kVeteran, [&](Role& role) { guild = sandbox::ownGuild(role); });
    EXPECT_EQ(guild.total_score(), total);
    player.tap("LeagueWar/img_rank").wait(1);
    player.expectText("listView/#0/label_1", guild.name()).expectText("listView/#0/label_2", std::to_string(total));
    snapshot("league-war-ranking");
}

// The side panels slide a handle's width out, the left one to the right and the right one to the left, and back; a
// house is zoomed into under the mask while the clouds close in, and out again as its layer closes.
TEST_P(GuildWarPictures, TheSidePanelsSlideOutAndBackAndAZoomDrawsTheCloudsInUnderTheMask) {
    enterTheWarMap();
    for (const auto& [panel, shift] : {std::pair{"panel_left", 250.0}, std::pair{"panel_right", -250.0}}) {
        const auto node = player.find<Node>(panel);
        const double home = node->pos().x;
        player.tap(std::string(panel) + "/img_close").wait(0.2);
        EXPECT_NEAR(node->pos().x, home + shift, 1e-6) << panel;
        player.tap(std::string(panel) + "/img_close").wait(0.2);
        EXPECT_NEAR(node->pos().x, home, 1e-6) << panel;
    }

    const auto map = player.find<Node>("img_bg");
    const auto left_cloud = player.find<Node>("panel_cloud/yun_l");
    const auto right_cloud = player.find<Node>("panel_cloud/yun_r");
    const double left_home = left_cloud->pos().x, right_home = right_cloud->pos().x;
    // Let go by hand, so that the frames of the zoom are watched one by one.
    const auto house = player.find<Node>("img_house_2")->worldBox().center();
    player.press("img_house_2");
    director().input.release(house);
    bool masked = false;
    for (int frame = 0; frame < 60 && !player.sees("LeagueWarVSLayer"); ++frame) {
        player.wait(support::Player::kFrame);
        if (map->scale() > 1 && map->scale() < 3) masked = masked || player.sees("panel_mask");
    }
    EXPECT_TRUE(masked) << "the map took touches while it zoomed";
    player.expectShown("LeagueWarVSLayer").expectGone("panel_mask");
    EXPECT_DOUBLE_EQ(map->scale(), 3);
    player.wait(0.3);
    EXPECT_NEAR(left_cloud->pos().x, left_home + 400, 1e-6);
    EXPECT_NEAR(right_cloud->pos().x, right_home - 400, 1e-6);

    player.tap("LeagueWarVSLayer/btn_close").wait(1).expectGone("LeagueWarVSLayer").expectGone("panel_mask");
    EXPECT_DOUBLE_EQ(map->scale(), 1);
    EXPECT_EQ(map->anchor(), Vec2(0.5, 0.5));
    EXPECT_NEAR(left_cloud->pos().x, left_home, 1e-6);
    EXPECT_NEAR(right_cloud->pos().x, right_home, 1e-6);
}

/// A war that ends during the player's battle shows its result when the map comes back: over the whole map as every
/// pop-up is, and once it is closed the map's back button still leads out.
TEST_P(GuildWarPictures, AWarEndedInBattleShowsItsResultOverTheMapOnReturn) {
    enterTheWarMap();
    player.tap("img_house_1").wait(1).expectShown("LeagueWarVSLayer");
    player.wait(1).tap("LeagueWarVSLayer/btn_oper").wait(1).expectShown("wait_notice");
    player.waitFor(
        "the war battle", [&] { return player.sees("BattleScene"); }, sandbox::kWarReadySeconds + 20);
    sandbox.edit(kVeteran, [&](Role& role) { sandbox::endGuildWar(role.world, role.player().league_id()); });
    player.wait(1).expectGone("LeagueWarResultLayer");
    player.winBattle().wait(3).tap("btn_ok");
    player.waitFor(
        "the war's result", [&] { return player.sees("LeagueWarResultLayer"); }, 30);
    const auto result = player.find<Node>("LeagueWarResultLayer");
    EXPECT_EQ(result->parent(), player.find<Node>("LeagueWarScene")) << "the result stands on the scene";
    EXPECT_GE(result->zOrder(), kPopupLevelZ) << "the result is a pop-up over the map, not one of the map's layers";
    player.tap("LeagueWarResultLayer/btn_ok").wait(1).expectGone("LeagueWarResultLayer");
    player.tap("btn_back");
    player.waitFor(
        "the map left", [&] { return Router::getCurScene().name != "LeagueWarScene"; }, 5);
}

/// The war's result on each kind of device.
class WarResultOn : public testing::WithParamInterface<Platform>, public Journey {
protected:
    WarResultOn() : Journey({.platform = GetParam()}) {}
};
INSTANTIATE_TEST_SUITE_P(, WarResultOn, testing::Values(Platform::Desktop, Platform::Android, Platform::Ios),
                         [](const testing::TestParamInfo<Platform>& info) {
                             return std::string(info.param == Platform::Desktop   ? "desktop"
                                                : info.param == Platform::Android ? "android"
                                                                                  : "ios");
                         });

TEST_P(WarResultOn, TheMatchingWeightIsToldOnTheDesktopAlone) {
    player.enterCity(kVeteran).wait(1);
    LogicMsg_pb::LeagueBattleResult result;
    result.set_is_win(1);
    result.set_match_weight(345);
    state::league().setLeagueBattleResult(result);
    Router::openPopup(LeagueWarResultArgs{});
    player.wait(1).expectShown("LeagueWarResultLayer");
    const bool desktop = GetParam() == Platform::Desktop;
    EXPECT_EQ(player.sees("LeagueWarResultLayer/img_content_bg/Test"), desktop);
    if (desktop) player.expectText("LeagueWarResultLayer/img_content_bg/Test", "345");
}

TEST_P(GuildWarPictures, AHouseFeedShowsTheLinesThatTheGuildsLogTakesWhileItIsOpen) {
    enterTheWarMap();
    player.tap("img_house_1").wait(1).expectShown("LeagueWarVSLayer").wait(1);
    const auto feed = player.find<ListView>("LeagueWarVSLayer/listView_info");
    const int before = feed->itemCount();
    const auto line = [](int house, std::string text) {
        LogicMsg_pb::LeagueBattleMsg msg;
        msg.set_pos(house);
        msg.set_msg(std::move(text));
        return msg;
    };
    // A line of the house, pushed; one of another house, written into the guild's log; a write that is no line.
    struct Write {
        const char* what;
        std::function<void()> write;
        int added;
    };
    const Write writes[] = {
        {"a pushed line of the house", [&] { sandbox.push(GameCmd_pb::LEAGUE_BATTLE_MSG, line(1, "Falcon holds")); },
         1},
        {"a line of house 2 in the log", [&] { state::league().addLeagueWarMsg(line(2, "Raven falls")); }, 1},
        {"the guild's notice", [&] { state::league().setNotice("Hold the line"); }, 0},
    };
    int expected = before;
    for (const auto& [what, write, added] : writes) {
        write();
        player.wait(1);
        expected = std::min(expected + added, LeagueWarVSLayer::kFeedLines);
        EXPECT_EQ(feed->itemCount(), expected) << what;
    }
    EXPECT_EQ(player.text("LeagueWarVSLayer/listView_info/#" + std::to_string(expected - 1)), "Raven falls");
}

TEST_P(GuildWarPictures, TheCooldownFeeQuotedIsTheFeeTakenAfterFramesThatHeldTheGameBack) {
    enterTheWarMap();
    player.tap("img_house_1").wait(1).expectShown("LeagueWarVSLayer").wait(1);
    sandbox.edit(kVeteran, [](Role& role) { role.flags().set_league_battle_cd(role.world.now() + 60); });
    player.wait(1);

    // Frames of a slow machine, which the game counts as shorter than they are: each second that it counts, the
    // server's clock is as far on as the sandbox's.
    const auto serverNow = [&] {
        int now = 0;
        sandbox.edit(kVeteran, [&](Role& role) { now = role.world.now(); });
        return now;
    };
    auto counted = state::comm().serverTime();
    std::int64_t behind = 0;
    for (int frame = 0; frame < 40; ++frame) {
        clock.advance(0.5);
        player.wait(0.25);
        if (std::exchange(counted, state::comm().serverTime()) == counted) continue;
        behind = std::max<std::int64_t>(behind, serverNow() - counted);
    }
    EXPECT_LE(behind, 1);
    player.wait(1.1);
    int left = 0;
    sandbox.edit(kVeteran, [&](Role& role) { left = role.flags().league_battle_cd() - role.world.now(); });
    const auto diamonds = sandbox.account(kVeteran).point();
    player.tap("LeagueWarVSLayer/btn_oper").expectShown("Alert");
    // The fee is a diamond a second; a second may pass between the quote, the tap and the payment.
    const auto text = player.text("Alert/label_content");
    const auto digits = text.find_first_of("0123456789");
    ASSERT_NE(digits, std::string::npos) << text;
    const int quoted = std::stoi(text.substr(digits));
    EXPECT_NEAR(quoted, left, 1) << text;
    player.tap("Alert/btn_1").wait(1);
    EXPECT_NEAR(static_cast<double>(diamonds - sandbox.account(kVeteran).point()), quoted, 1);
}

// Once the fighting has begun a seat is not left at once: the close button and the leave button ask first, a "no"
// changes nothing, and a "yes" leaves the seat and closes the house.
TEST_P(GuildWarPictures, AfterTheStartLeavingASeatAsksFirstAndThenClosesTheHouse) {
    enterTheWarMap();
    player.tap("img_house_1").wait(1).expectShown("LeagueWarVSLayer").wait(1);
    const auto start = state::league().battleList()->list(0).start_time();
    player.waitFor(
        "the start", [&] { return state::comm().serverTime() > start; }, sandbox::kWarReadySeconds + 5);
    // The server pairs a player seated now a few seconds later, which the steps below take less than.
    player.tap("LeagueWarVSLayer/btn_oper").wait(0.5).expectShown("wait_notice");
    const auto cancels = [&] { return sandbox.requests(GameCmd_pb::LEAGUE_BATTLE_CANCEL_PLAYER).size(); };
    const auto before = cancels();
    std::string question;
    for (const auto& segment : markup::parse(LANG("LEAGUE_WAR_EXIT_NOTICE"))) question += segment.text;
    for (const auto* button : {"LeagueWarVSLayer/btn_close", "LeagueWarVSLayer/btn_oper"}) {
        player.tap(button).wait(0.3).expectShown("Alert");
        player.expectText("Alert/label_content", question);
        player.tap("Alert/btn_2").wait(0.3).expectGone("Alert");
        player.expectShown("LeagueWarVSLayer").expectShown("wait_notice");
        EXPECT_EQ(cancels(), before) << button;
    }
    player.tap("LeagueWarVSLayer/btn_oper").wait(0.3).tap("Alert/btn_1").wait(1);
    EXPECT_EQ(cancels(), before + 1);
    player.expectGone("LeagueWarVSLayer");
    player.expectScene("LeagueWarScene");
}

// The chat opens over the house, where the links that lead away from it do nothing while an item still shows, and
// its Back leaves the house open on the map.
TEST_P(GuildWarPictures, TheChatOverAHouseKeepsThePlayerThereAndItsBackLeavesTheHouseOpen) {
    enterTheWarMap();
    player.tap("img_house_1").wait(1).expectShown("LeagueWarVSLayer").wait(1);
    player.tap("LeagueWarVSLayer/btn_chat").wait(1).expectShown("ChatScene");
    EXPECT_EQ(Router::getCurScene().name, "LeagueWarScene") << "the chat is laid over the map";
    player.tap("btn2").wait(0.5);
    const auto stack = state::item().getChatItems().front();
    const auto line = [&](LogicMsg_pb::ChatLinkTypes link, std::string words) {
        const auto& me = state::player().getPlayerInfo();
        LogicMsg_pb::ChatReceiveMsg msg;
        msg.set_channel(LogicMsg_pb::CHAT_CHANNEL_WORLD);
        msg.set_from_id(me.account_id());
        msg.set_from_name(me.name());
        msg.set_hero_id(me.hero_id());
        msg.set_from_level(me.level());
        msg.set_send_time(state::comm().serverTime());
        msg.set_link_type(link);
        msg.set_link_value(1);
        msg.set_msg(std::move(words));
        return msg;
    };
    auto shown = line(LogicMsg_pb::ChatLinkTypes(0), "look [<$>Rifle<w>]");
    shown.mutable_id_items()->add_array()->set_id(stack->id());
    sandbox.push(GameCmd_pb::CHAT_RECEIVE_MSG, line(LogicMsg_pb::CHAT_LINK_LEAGUE_MEET_CALL, "meet"));
    sandbox.push(GameCmd_pb::CHAT_RECEIVE_MSG, line(LogicMsg_pb::CHAT_LINK_TABLE_INVITE, "room"));
    sandbox.push(GameCmd_pb::CHAT_RECEIVE_MSG, shown);
    player.wait(1);
    player.tap("chat_content_1/listview/#0/link").wait(1).tap("chat_content_1/listview/#1/link").wait(1);
    EXPECT_EQ(Router::getCurScene().name, "LeagueWarScene");
    EXPECT_TRUE(sandbox.requests(GameCmd_pb::TABLE_SIMPLE_INFO).empty());
    player.tap("chat_content_1/listview/#2/link").wait(1).expectShown("BagDetail");
    snapshot("league-war-chat-item");
    player.tap("ItemDetail/mask").wait(0.5).expectGone("ItemDetail").tap("ChatScene/btn_back").wait(1);
    player.expectGone("ChatScene").expectShown("LeagueWarVSLayer");
    EXPECT_EQ(Router::getCurScene().name, "LeagueWarScene");
}

// The war's pushes go into the guild's battle list, from which the map and the open house both draw: the map's houses
// and scores, the house's seats, and the player's score, which only a score push that names him in his guild changes.
TEST_P(GuildWarPictures, ThePushesMergedIntoTheGuildsBattleListRedrawTheMapAndTheOpenHouse) {
    using LogicMsg_pb::BattleLeagueInfo;
    using LogicMsg_pb::BattleLeagueInfoList;
    enterTheWarMap();
    const auto me = state::player().getPlayerInfo().account_id();
    ASSERT_TRUE(state::league().battleList()) << "the map's list reply is kept in the guild's list";
    const auto kept = *state::league().battleList();
    ASSERT_EQ(kept.list_size(), 2);
    ASSERT_EQ(kept.list(0).league_id(), guildId()) << "the player's guild is drawn on the left";
    const auto plain = [](const std::string& rich) {
        std::string text;
        for (const auto& segment : markup::parse(rich)) text += segment.text;
        return text;
    };
    // A guild's whole record with these players alone seated, in a house, and a push of it.
    const auto seated = [](BattleLeagueInfo side, int house,
                           std::vector<std::pair<std::int64_t, std::string>> players) {
        for (auto& pos : *side.mutable_pos_list()->mutable_list()) {
            pos.clear_player_list();
            if (pos.index() != house) continue;
            for (const auto& [id, name] : players) {
                auto& player = *pos.mutable_player_list()->add_list();
                player.set_account_id(id);
                player.set_name(name);
                player.set_lv(30);
                player.set_power(9000);
            }
        }
        return side;
    };
    const auto sides = [](BattleLeagueInfo side) {
        BattleLeagueInfoList push;
        *push.add_list() = std::move(side);
        return push;
    };
    const auto scores = [](std::int64_t league_id, int score, std::int64_t member, int member_score) {
        BattleLeagueInfoList push;
        auto& side = *push.add_list();
        side.set_league_id(league_id);
        side.set_score(score);
        auto& entry = *side.mutable_member_scores()->add_array();
        entry.set_id(member);
        entry.set_value(member_score);
        return push;
    };
    const auto own = kept.list(0);
    const auto enemy = kept.list(1);
    const auto houseInfo = [&](int house, int a_num, int b_num) {
        return plain(LANG("LEAGUE_WAR_POS_MEMBER_INFO", {{"index", house}, {"a_num", a_num}, {"b_num", b_num}}));
    };
    const auto myScore = [&](int score) { return plain(LANG("LEAGUE_WAR_POS_NOTICE2", {{"score", score}})); };
    // A push of the server's, or a write straight into the guild's list as the session's merge makes it.
    struct Push {
        const char* what;
        std::function<void()> write;
        std::vector<std::pair<std::string, std::string>> shown;
    };
    const auto changed = [&](BattleLeagueInfoList body) {
        return [this, body] { sandbox.push(GameCmd_pb::LEAGUE_BATTLE_LIST_CHANGE_NOTIFY, body); };
    };
    const auto scored = [&](BattleLeagueInfoList body) {
        return [this, body] { sandbox.push(GameCmd_pb::LEAGUE_BATTLE_SCORE_NOTIFY, body); };
    };
    const Push on_the_map[] = {
        {"two enemies seated in house 3",
         changed(sides(seated(enemy, 3, {{me + 1001, "Raven"}, {me + 1002, "Crow"}}))),
         {{"img_house_3/label_member", houseInfo(3, 0, 2)}, {"img_house_2/label_member", houseInfo(2, 0, 0)}}},
        {"the guild's score",
         scored(scores(own.league_id(), 77, me, 12)),
         {{"panel_group_title_1/label_score", "77"}, {"img_house_3/label_member", houseInfo(3, 0, 2)}}},
        {"an enemy written into house 4",
         [&] {
             state::league().replaceBattleSides(sides(seated(enemy, 4, {{me + 1005, "Kite"}})));
         },
         {{"img_house_4/label_member", houseInfo(4, 0, 1)}, {"img_house_3/label_member", houseInfo(3, 0, 0)}}},
    };
    const std::string house = "LeagueWarVSLayer/";
    const Push in_the_house[] = {
        {"an enemy seated in the open house",
         changed(sides(seated(enemy, 1, {{me + 1003, "Heron"}}))),
         {{house + "img_right_bg/panel_info/label_num", "1/12"},
          {house + "img_right_bg/listView_member/#0/label_name", "Heron"},
          {house + "num", myScore(12)}}},
        {"the player's score", scored(scores(own.league_id(), 80, me, 33)), {{house + "num", myScore(33)}}},
        {"a score of the other guild's alone",
         scored(scores(enemy.league_id(), 5, me, 50)),
         {{house + "num", myScore(33)}}},
        {"the player's guild, whole, with another score",
         changed([&] {
             auto side = seated(own, 1, {{me + 1004, "Wren"}});
             auto& entry = *side.mutable_member_scores()->add_array();
             entry.set_id(me);
             entry.set_value(99);
             return sides(side);
         }()),
         {{house + "img_left_bg/panel_info/label_num", "1/12"}, {house + "num", myScore(33)}}},
        {"the player's score written into the list",
         [&] { state::league().mergeBattleScores(scores(own.league_id(), 81, me, 34)); },
         {{house + "num", myScore(34)}, {house + "img_right_bg/panel_info/label_num", "1/12"}}},
    };
    const auto play = [&](const Push& push) {
        push.write();
        player.wait(1);
        for (const auto& [target, text] : push.shown) {
            EXPECT_EQ(plain(player.text(target)), text) << push.what << ": " << target;
        }
    };
    for (const auto& push : on_the_map) play(push);
    player.tap("img_house_1").wait(1).expectShown("LeagueWarVSLayer").wait(1);
    for (const auto& push : in_the_house) play(push);
    snapshot("league-war-house-pushed");
}

// The tab's entry asks for the war's two sides, which are the guild's battle list: its reply goes into the guild's
// list as the map's does, before the map forgets it on entering and asks again.
TEST_P(GuildWarPictures, TheTabsEntryKeepsItsListReplyInTheGuildsBattleList) {
    enterTheWarMap();
    player.tap("btn_back").wait(1);
    player.expectScene("LeagueActivityScene").wait(1).expectShown("LeagueWar");
    const Object listener;
    std::vector<int> sides;
    state::league().battle_changed.connect(&listener, [&] {
        const auto& list = state::league().battleList();
        sides.push_back(list ? list->list_size() : -1);
    });
    player.tap("LeagueWar/btn_enter").wait(1);
    player.expectScene("LeagueWarScene").wait(1);
    EXPECT_EQ(sides, (std::vector<int>{2, -1, 2})) << "the tab's reply, the map's forgetting, the map's reply";
}

TEST_P(GuildWarPictures, AMemberExpelledWhileOnTheMapLeavesItForTheGuildList) {
    enterTheWarMap();
    sandbox.edit(kVeteran, [](Role& role) {
        role.player().set_league_id(0);
        role.player().set_league_pos(LogicMsg_pb::LEAGUE_POS_COMMON);
    });
    player.wait(1);
    ASSERT_EQ(state::player().getPlayerInfo().league_id(), 0);
    player.tap("btn_back").wait(1);
    player.expectScene("LeagueScene").expectShown("apply_view");
}

}  // namespace
}  // namespace korvane
