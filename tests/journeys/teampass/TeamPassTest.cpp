// The co-op team stages and the apart-group team battle against the sandbox's rooms: a room opened, a bot that
// joins and is sent out, an invitation, both ways of starting and the battle; a room joined from the chat; a solo
// run and a counting-down room of the evening; and starts that fail and leave a way out.

#include <regex>

#include "app/comm/SocialRules.h"
#include "app/comm/TeamRooms.h"
#include "app/component/RecordView.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/EnemyTeamRow.h"
#include "app/face/Router.h"
#include "app/global/CommManager.h"
#include "app/global/GlobalObj.h"
#include "app/global/PassManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/links/StageArgs.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/system/ServerTime.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"
#include "sandbox/Faults.h"
#include "sandbox/Feature.h"
#include "sandbox/features/chat/Rooms.h"
#include "sandbox/rules/Battles.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using sandbox::kVeteran;
using sandbox::Role;

/// Wednesday at 21:40 on the common clock: the evening's team battles are open.
/// Where the sandbox's bots keep their three rooms.
constexpr int kBotsStage = 4001;

// Adding 9 hours 40 minutes gives 21:40, so the clock starts at noon, before the team battles open
// at 21:30. A test that needs the evening sets the clock to this and then calls
// server_time::ask(), so that the client learns the new time.
constexpr double kEvening = engine::ManualClock::kDefaultStart + 9 * 3600 + 40 * 60;

// Shared ground for the journeys that run once in each language. Screen steps go through the
// player, while flags() and room() read the sandbox's side, so a test can tell what the server
// holds from what the client shows.
class TeamPassPictures : public BilingualJourney {
protected:
    TeamPassPictures() : BilingualJourney({.check_layouts = true}) {}

    // Returns a copy that does not follow later changes; read it before and after a step to see
    // what the step added.
    LogicMsg_pb::PlayerFlag flags() {
        LogicMsg_pb::PlayerFlag copy;
        sandbox.edit(kVeteran, [&](Role& role) { copy = role.flags(); });
        return copy;
    }

    // Empty when the player sits in no room, which is how the tests see that a battle or a closed
    // view took them out. Dereference it only where a room is known to exist.
    std::optional<LogicMsg_pb::TableTeamInfo> room() {
        std::optional<LogicMsg_pb::TableTeamInfo> held;
        sandbox.edit(kVeteran, [&](Role& role) { held = sandbox::roomOfRole(role); });
        return held;
    }

    // Starts from a client that is not logged in and ends at the carousel of co-op stages, with
    // the waits giving each scene time to settle.
    void enterCoop() {
        player.logIn(kVeteran).expectScene("MainScene").wait(2);
        player.tap("panel_middle/img_nightmare");
        player.expectScene("TeamPassScene").wait(1.5);
    }

    // Needs the carousel that enterCoop() leaves on screen. It passes through the list of rooms
    // and the form, and ends in a new room that the player leads.
    void openRoom(std::string_view power = "") {
        player.tap("btn_challenge").expectShown("TeamPassTeamLayer").wait(1.5);
        player.tap("btn_create").expectShown("TeamPassCreateLayer").wait(0.5);
        // An empty power leaves the form's field as it stands, so the room opens with whatever the
        // form proposes.
        if (!power.empty()) player.type("text_3/input", power);
        player.tap("btn_yes").expectShown("TeamPassMyTeamLayer").wait(0.5);
    }

    /// Wins the battle that has begun and leaves its result for the scene.
    void winAndReturn(std::string_view scene) {
        player.winBattle().waitFor(
            "the result", [&] { return player.sees("btn_ok"); }, 10);
        player.tap("btn_ok");
        player.expectScene(scene).wait(1);
    }
};

INSTANTIATE_TEST_SUITE_P(, TeamPassPictures, support::kBothLanguages, support::languageName);

// Runs once and not per language, since a player's name is not translated.
class TeamPassNames : public Journey {
protected:
    TeamPassNames() : Journey({.check_layouts = true}) {}
};

TEST_P(TeamPassPictures, ARoomTakesABotThatIsSentOutInvitesAndStartsOnTheDevice) {
    enterCoop();
    snapshot("teampass-carousel");
    player.tap("img_left").wait(1);
    snapshot("teampass-carousel-moved");
    player.tap("btn_challenge").expectShown("TeamPassTeamLayer").wait(1.5);
    // The 1.5 seconds since the list was opened leave time for the first request and for the
    // repeat a second later.
    EXPECT_GE(sandbox.requests(TABLE_LIST).size(), 2u) << "the list asks again every second";
    EXPECT_FALSE(player.sees("TeamPassMainLayer")) << "the stages peek out around the rooms";
    snapshot("teampass-rooms");
    player.tap("btn_create").expectShown("TeamPassCreateLayer").wait(0.5);
    player.expectText("TeamPassCreateLayer/img_bg/btn_yes", GetParam() == std::string("en") ? "Create" : "创建");
    player.type("text_3/input", "-5").tap("btn_yes").wait(0.5);
    EXPECT_TRUE(sandbox.requests(TABLE_CREATE).empty()) << "a power that is no whole number is not sent";
    player.expectShown("TeamPassCreateLayer");
    // Typing replaces what the field held: the refused -5 is gone and the room's least power comes
    // out as 1000.
    player.type("text_2/input", "77").type("text_3/input", "1000");
    snapshot("teampass-create");
    player.tap("btn_yes").expectGone("TeamPassCreateLayer").expectShown("TeamPassMyTeamLayer/img_bg/btn_start");
    ASSERT_TRUE(room());
    EXPECT_EQ(room()->min_power(), 1000);

    // Bots take a few seconds to come in; with a shorter wait the seat could still be empty.
    player.wait(3.5);
    ASSERT_EQ(team_rooms::memberCount(*room()), 2) << "a bot has sat down";
    EXPECT_NE(player.text("img_person_bg_2/label_name"), "");
    snapshot("teampass-room");
    // A tap on the seat brings up its choices, and btn_1 among them sends the member out.
    player.tap("img_person_bg_2").wait(0.5).tap("btn_1").wait(1);
    EXPECT_EQ(team_rooms::memberCount(*room()), 1) << "the leader sent the bot out";
    player.expectText("img_person_bg_2/label_name", "");

    player.tap("btn_invite_world").wait(1);
    EXPECT_EQ(sandbox.requests(TABLE_INVITE).size(), 1u);
    EXPECT_FALSE(player.find<Widget>("btn_invite_world")->touchable()) << "one invitation to a view";

    // Alone again after the bot was sent out, the player starts the battle on the device. The
    // count is read first, so that the win can be seen as exactly one more.
    const auto runs = flags().pass_group();
    player.tap("btn_start").wait(1);
    winAndReturn("TeamPassScene");
    EXPECT_EQ(flags().pass_group(), runs + 1);
    EXPECT_FALSE(room()) << "the battle took the player out of the room";
    player.expectShown("btn_challenge").expectGone("TeamPassMyTeamLayer");
}

TEST_P(TeamPassPictures, InTheRightToLeftEditionTheRoomsPowerStandsBeforeItsIconAndItsRewardsEndAtTheRight) {
    // Set before the login, so that the views built afterwards lay themselves out from right to
    // left.
    config().game.STRING_ORDER = "right";
    enterCoop();
    openRoom();
    const auto box = [&](std::string_view part) {
        return player.find<Node>(fmt::format("img_person_bg_1/panel_power/{}", part))->box();
    };
    // Label and icon share one parent, so their boxes can be compared directly: the label ends 2
    // units before the icon begins.
    EXPECT_NEAR(box("atlasLabel").right() + 2, box("img_icon").x, 0.01);
    const auto strip = player.find<ListView>("TeamPassMyTeamLayer/img_bg/reward_listView");
    // If the rewards fitted, range and offset would both be 0 and the next check would pass
    // without showing anything.
    ASSERT_GT(strip->range().x, 0) << "the stage's rewards overflow their strip";
    EXPECT_NEAR(strip->offset().x, strip->range().x, 1) << "the strip shows its right end";
    player.snapshot(fmt::format("teampass-room-rtl-{}", GetParam()));
}

TEST_P(TeamPassPictures, AStageThatOpensWhileTheCarouselStandsOpensItsCard) {
    // The last co-op stage locked behind the one before, open but not yet won.
    int last = 0;
    sandbox.edit(kVeteran, [&](Role& role) {
        for (const auto& stage : role.stages()) {
            const auto row = csv<EnemyTeamRow>(stage.enemy_team_id());
            // Keeps the highest id among the co-op stages that the account holds, which the test
            // takes as the last one.
            if (row && row->type() == ConfigMsg_pb::PASS_TYPE_NIGHTMARE) last = std::max(last, stage.enemy_team_id());
        }
        // One below the open score keeps the last stage locked, and a score of 0 leaves the stage
        // before it open but not won. This is done before the login, so the carousel is first
        // built with the card closed.
        role.stage(last).set_score(PassManager::kOpenScore - 1);
        role.stage(csv<EnemyTeamRow>(last)->pre_team_id()).set_score(0);
    });
    enterCoop();
    // Finds the card by its picture, as the stage's icon is what the cell shows of it. This works
    // as long as no earlier card has the same icon. Finding no card is reported as a failure of
    // its own, so that the false returned does not pass for an open card.
    const auto locked = [&] {
        for (const auto& cell : player.find("TeamPassMainLayer/listView")->children()) {
            const auto card = cell->child("img_card");
            if (card->child<Image>("img_pic")->picture().name == "icon/pass/" + csv<EnemyTeamRow>(last)->icon()) {
                return card->child("img_close")->visible();
            }
        }
        ADD_FAILURE() << "no card of stage " << last;
        return false;
    };
    EXPECT_TRUE(locked());
    // The score that opens it comes by the stages' push, as a win of the stage before brings it.
    sandbox.edit(kVeteran, [&](Role& role) { role.stage(last).set_score(0); });
    player.wait(0.2);
    // The scene was not entered again, so the card that already stood there must have changed.
    EXPECT_FALSE(locked());
}

TEST_P(TeamPassPictures, InTheRightToLeftEditionTheCarouselsRewardsEndAtTheRight) {
    config().game.STRING_ORDER = "right";
    enterCoop();
    const auto strip = player.find<ListView>("TeamPassMainLayer/listView_reward");
    ASSERT_GT(strip->itemCount(), 0);
    // The icons are drawn smaller than the room that each takes in the strip.
    const auto last = strip->item(strip->itemCount() - 1);
    // Half the difference between the room a cell takes and the size it is drawn at. A cell 100
    // wide drawn at 80 has 10 empty on each side, and this is added back to find the cell's true
    // edge.
    const double inset = (last->size().width - last->worldBox().width) / 2;
    // If the strip ends at 500, the icon at 488 and the inset is 10, the gap is 2. It has to lie
    // between 0 and the strip's margin, with half a unit of tolerance.
    const double gap = strip->worldBox().right() - (last->worldBox().right() + inset);
    EXPECT_LE(gap, strip->margin() + 0.5) << "the last reward at the right end";
    EXPECT_GE(gap, -0.5) << "and not past it";
    player.snapshot(fmt::format("teampass-carousel-rtl-{}", GetParam()));
}

TEST_P(TeamPassPictures, TheApartGroupRoomsRewardsStartAtTheLeftAndItsPowerStandsInTheSeatsMiddle) {
    config().game.STRING_ORDER = "right";
    player.logIn(kVeteran).expectScene("MainScene").wait(2);
    helper::links::toBattleScore();
    player.expectScene("IndianaScene").wait(1.5);
    // The order matters: the clock moves first, the client then asks for the server's time, and
    // the wait lets the answer arrive. Without this btn_come would not open the room, as it does
    // not before 21:30.
    clock.setDate(kEvening);
    server_time::ask();
    player.wait(1);
    player.tap("btn_come").expectShown("IndianaMyTeamLayer").wait(0.5);
    const auto strip = player.find<ListView>("IndianaMyTeamLayer/img_bg/reward_listView");
    ASSERT_GT(strip->itemCount(), 0);
    // Unlike the co-op room's strip, this one stays at its left end although the text order is set
    // to the right.
    EXPECT_EQ(strip->offset().x, 0);
    const auto first = strip->item(0);
    const double inset = (first->size().width - first->worldBox().width) / 2;
    // The inset is taken off here, not added, because this is the left edge.
    EXPECT_NEAR(first->worldBox().x - inset, strip->worldBox().x, 0.5) << "no room kept before the first reward";
    // The stage's four rewards stand whole in their strip, the last not cut by its end.
    ASSERT_EQ(strip->itemCount(), 4);
    for (int i = 0; i < strip->itemCount(); ++i) {
        EXPECT_LE(strip->item(i)->worldBox().right(), strip->worldBox().right() + 0.5) << "reward " << i + 1;
    }
    const auto seat = player.find<Node>("IndianaMyTeamLayer/img_person_bg_1");
    const auto panel = seat->child("panel_power");
    // The panel is exactly as wide as its figures, so centring the panel in the seat, as checked
    // next, centres the figures too.
    EXPECT_NEAR(panel->size().width, panel->child("atlasLabel")->size().width, 0.01);
    EXPECT_NEAR(panel->worldBox().center().x, seat->worldBox().center().x, 0.5);
    player.snapshot(fmt::format("indiana-room-rtl-{}", GetParam()));
}

TEST_P(TeamPassPictures, WithABotInTheRoomTheServerStartsTheBattle) {
    enterCoop();
    openRoom();
    // The bot has to be seated before the start: its name is read from the second place below, and
    // its presence is what makes the server begin the battle.
    player.wait(3.5);
    // Counted beforehand, because an unchanged number of these requests is what tells a start by
    // the server from one on the device.
    const auto local_starts = sandbox.requests(TABLE_START_SINGLE_BATTLE).size();
    const auto runs = flags().pass_group();
    // Read now, since the battle takes the player out of the room and the name could not be looked
    // up afterwards. The player holds place 0 and the bot place 1.
    const auto mate = room()->players().list(1).info().team_name();
    player.tap("btn_start").wait(1);
    // The victory names the bot that fought beside the player, and leaves only the third seat empty.
    player.winBattle().waitFor(
        "the result", [&] { return player.sees("btn_ok"); }, 10);
    player.expectText("panel_hero0/txt_name", state::player().name()).expectText("panel_hero1/txt_name", mate);
    player.expectText("panel_hero2/txt_name", LANG("BATTLE_FAILED_ZANWUDUIYUAN")).expectShown("panel_hero1/btn_friend");
    snapshot("team-pass-victory");
    player.tap("btn_ok");
    player.expectScene("TeamPassScene").wait(1);
    EXPECT_EQ(sandbox.requests(TABLE_START_SINGLE_BATTLE).size(), local_starts) << "the server began it";
    EXPECT_EQ(flags().pass_group(), runs + 1);
}

TEST_P(TeamPassPictures, AFailedStartOrInvitationLeavesTheRoomUsableAndBackLeadsToTheListThenTheCarousel) {
    enterCoop();
    openRoom();
    // A refused invitation may be sent again.
    sandbox.disturb(TABLE_INVITE, {.refuse = GameError_pb::ERROR_TODAY_TIMES_MAX});
    player.tap("btn_invite_world").wait(1);
    EXPECT_TRUE(player.find<Widget>("btn_invite_world")->touchable());
    // The fault was used up by the first request, so the same tap now goes through and the button
    // stays off, as after any accepted invitation.
    player.tap("btn_invite_world").wait(1);
    EXPECT_FALSE(player.find<Widget>("btn_invite_world")->touchable());
    sandbox.disturb(TABLE_START_GAME, {.refuse = GameError_pb::ERROR_TABLE_NOT_EXIST});
    player.tap("btn_start").wait(1).expectShown("TeamPassMyTeamLayer");
    EXPECT_TRUE(player.find<Widget>("btn_start")->touchable());
    sandbox.disturb(TABLE_START_GAME, {.silent = true});
    // Twelve seconds outlast the client's wait for an answer; checked sooner, the button could
    // rightly still be off.
    player.tap("btn_start").wait(12).expectShown("TeamPassMyTeamLayer");
    EXPECT_TRUE(player.find<Widget>("btn_start")->touchable()) << "a start never answered lets go of the button";
    // Back goes one view at a time: from the room to the list, and from there to the carousel.
    player.tap("btn_back").expectShown("TeamPassTeamLayer").expectGone("TeamPassMyTeamLayer").wait(0.5);
    EXPECT_FALSE(room()) << "leaving the view left the room";
    player.tap("btn_back").expectGone("TeamPassTeamLayer").expectShown("btn_challenge");
}

TEST_P(TeamPassPictures, AStageWithoutRoomsSaysSoUntilOneIsOpenedOnIt) {
    enterCoop();
    player.tap("btn_challenge").expectShown("TeamPassTeamLayer").wait(1.5);
    player.expectText("TeamPassTeamLayer/img_bg/label_empty", GetParam() == std::string("en")
                                                                  ? "No rooms yet: open a room, or quick join"
                                                                  : "还没有房间：创建房间，或快速加入");
    snapshot("teampass-no-rooms");
    player.tap("btn_back").expectGone("TeamPassTeamLayer");
    // Entering the scene anew with a stage makes the carousel open on it, so the same button now
    // leads to the rooms of the bots' stage.
    Router::enterScene(TeamPassArgs{.stage = kBotsStage});
    player.expectScene("TeamPassScene").wait(1.5);
    player.tap("btn_challenge").expectShown("TeamPassTeamLayer").wait(1.5);
    EXPECT_EQ(player.find<RecordView<LogicMsg_pb::TableSimpleInfo>>("TeamPassTeamLayer/img_bg/listView")->count(), 3);
    player.expectGone("TeamPassTeamLayer/img_bg/label_empty");
}

TEST_P(TeamPassPictures, ARoomWithoutThePlayerOrWithoutMembersClosesItsView) {
    enterCoop();
    openRoom();
    // Two shapes of the same news: first a room with no members, then one whose only member is a
    // stranger, account 1. Either way the player is no longer in it.
    for (const bool empty : {true, false}) {
        LogicMsg_pb::TableTeamInfo gone;
        // The push carries the id of the room on screen so that it concerns this view. The id is
        // read anew in each round, since the second round has another room.
        gone.set_table_id(room()->table_id());
        gone.set_enemy_team_id(room()->enemy_team_id());
        if (!empty) gone.mutable_players()->add_list()->mutable_info()->set_account_id(1);
        sandbox.push(TABLE_LEAVE_NOTIFY, gone);
        player.wait(0.5).expectGone("TeamPassMyTeamLayer").expectShown("TeamPassTeamLayer");
        // The first round closed the view, so the second needs a new room. It is made straight
        // from the list, where the first round ended.
        if (empty) player.tap("btn_create").tap("btn_yes").expectShown("TeamPassMyTeamLayer").wait(0.5);
    }
}

TEST_P(TeamPassPictures, ARoomJoinedFromTheChatShowsInTheCoopSceneAndItsLeaderStarts) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    helper::links::toChat();
    player.expectScene("ChatScene").wait(1).tap("btn2");
    // Each line waits a second longer than the chat's interval, so that none is turned down for
    // coming too soon.
    for (int line = 0; line < 7; ++line) {
        player.type("input_msg", fmt::format("line {}", line)).tap("btn_send").wait(kChatInterval + 1);
    }
    // Places in a list count from zero, so this is the fourteenth entry. Sending more or fewer
    // lines above may move the invitation away from it.
    player.tap("chat_content_1/listview/#13/link");
    player.expectScene("TeamPassScene").wait(1);
    // The player is a guest here, and the start button belongs to the leader.
    player.expectShown("TeamPassMyTeamLayer").expectGone("TeamPassMyTeamLayer/img_bg/btn_start");
    snapshot("teampass-joined");
    EXPECT_EQ(room()->table_id(), sandbox::kOpenRoom);
    // An open room is joined without a password.
    ASSERT_EQ(sandbox.requests(TABLE_JOIN).size(), 1u);
    EXPECT_FALSE(RESP<LogicMsg_pb::TableJoin>(sandbox.requests(TABLE_JOIN).back().body).has_password());
    // The bots' leader starts it through the server.
    player.wait(6);
    winAndReturn("TeamPassScene");
}

TEST_P(TeamPassPictures, ARaidScoresItsObjectivesAndTheRankIsTheRankingsPlace) {
    // The raid brings the score level with the best bot's, who reached it first.
    constexpr int kBestBotScore = 3000;
    // Starting from 610, the raid has to add 2390 to reach the best bot's 3000. A change in how a
    // raid is scored breaks the tie that this test is built on.
    sandbox.edit(kVeteran, [](Role& role) { role.flags().set_apart_group_score(610); });
    player.logIn(kVeteran).expectScene("MainScene").wait(2);
    helper::links::toBattleScore();
    player.expectScene("IndianaScene").wait(1.5);
    player.tap("btn_singer").wait(1);
    player.winBattle().waitFor(
        "the result", [&] { return player.sees("btn_ok"); }, 10);
    LogicMsg_pb::BattleResultRow row;
    // Taken from the sandbox's own battle, so the labels are compared with what the server
    // recorded and not with the client's sums.
    sandbox.edit(kVeteran, [&](Role& role) { row = role.get(sandbox::kBattle).result().result_rows(0); });
    const std::pair<std::string_view, int> figures[] = {
        {"txt_score_fulu", row.save_hostages_score()}, {"txt_score_time", row.left_time_score()},
        {"txt_score_kill", row.kill_enemy_score()},    {"txt_score_getobj", row.pick_item_score()},
        {"txt_kill_count", row.kill_enemy()},          {"txt_get_obj_count", row.pick_item()},
    };
    int sum = 0;
    for (const auto& [label, figure] : figures) {
        // A figure of zero could match a label that was never filled in, so each one has to be
        // above zero.
        EXPECT_GT(figure, 0) << label;
        player.expectText(label, std::to_string(figure));
    }
    // Only the four scores make up the total; the kill and item counts in the table above are
    // shown but not added.
    for (const int score :
         {row.save_hostages_score(), row.left_time_score(), row.kill_enemy_score(), row.pick_item_score()}) {
        sum += score;
    }
    // The time left is kept in milliseconds and shown in whole seconds, rounded down: 83500 would
    // read 83s.
    player.expectText("txt_left_time", fmt::format("{}s", row.left_time() / 1000));
    player.expectText("txt_score", std::to_string(sum));
    EXPECT_EQ(flags().apart_group_score(), kBestBotScore);
    snapshot("indiana-result");
    player.tap("btn_ok");
    player.expectScene("IndianaScene").wait(1.5);

    const auto ranking = player.find<RecordView<LogicMsg_pb::AccountIDNameNum>>("listview");
    // Gives the entry's place counted from zero, or nothing if the player is not on the ranking.
    const auto mine =
        ranking->find([&](const auto& entry) { return entry.account_id() == state::player().account_id(); });
    ASSERT_TRUE(mine);
    EXPECT_EQ(*mine, 1) << "second, after the bot that scored as much first";
    player.expectText(fmt::format("listview/#{}/label_score", *mine), std::to_string(kBestBotScore));
    // The line as it reads, without its colours.
    const auto line =
        std::regex_replace(LANG("INDIANA_SCORE_TITLE1", {{"rank", *mine + 1}}), std::regex("<[^>]*>"), "");
    // The place 1 is handed to the text as rank 2. The tags are stripped because the label is
    // compared by what can be read on it.
    player.expectText("label_score_1", line);
}

TEST_P(TeamPassPictures, TheApartGroupBattleAloneAndInAnEveningRoom) {
    player.logIn(kVeteran).expectScene("MainScene").wait(2);
    helper::links::toBattleScore();
    player.expectScene("IndianaScene").wait(1.5);
    snapshot("indiana");
    // The clock still stands at its noon start, so the tap must not send a request to join.
    player.tap("btn_come").wait(0.5);
    EXPECT_TRUE(sandbox.requests(TABLE_JOIN).empty()) << "no team battle before 21:30";
    // Solo raids and evening battles have separate counters, so each is checked after its own kind
    // of battle.
    const auto solo = flags().pass_apart_group_single();
    player.tap("btn_singer").wait(1);
    winAndReturn("IndianaScene");
    EXPECT_EQ(flags().pass_apart_group_single(), solo + 1);
    EXPECT_GT(flags().apart_group_score(), 0);
    player.wait(1);
    snapshot("indiana-scored");

    // A refused solo start does not leave the player in the server's room.
    sandbox.disturb(TABLE_START_GAME, {.refuse = GameError_pb::ERROR_TODAY_TIMES_MAX});
    player.tap("btn_singer").wait(1);
    player.expectScene("IndianaScene");
    EXPECT_FALSE(room());

    clock.setDate(kEvening);
    server_time::ask();
    player.wait(1);
    player.tap("btn_come").expectShown("IndianaMyTeamLayer").wait(0.5);
    // Exactly one request: the tap made too early at noon sent none, and this one did.
    EXPECT_EQ(sandbox.requests(TABLE_JOIN).size(), 1u);
    EXPECT_FALSE(player.sees("IndianaMainLayer")) << "the raid peeks out around its room";
    player.wait(4.5);
    snapshot("indiana-room");
    // A full room keeps the player until it starts; a member who leaves gives the way back again.
    auto full = *room();
    // Adds a third member to a copy only, so the sandbox's own room still has its members as
    // before. The push makes the client believe the room is full.
    full.mutable_players()->add_list()->mutable_info()->set_account_id(1);
    sandbox.push(TABLE_JOIN_NOTIFY, full);
    player.wait(0.5);
    EXPECT_FALSE(player.find<Widget>("btn_back")->touchable());
    // Sends the room as the sandbox really holds it, which looks to the client as if the added
    // member had left.
    sandbox.push(TABLE_LEAVE_NOTIFY, *room());
    player.wait(0.5);
    EXPECT_TRUE(player.find<Widget>("btn_back")->touchable());
    // Waits out the whole countdown, after which the battle begins without a tap.
    player.wait(team_rooms::kApartCountdown);
    winAndReturn("IndianaScene");
    EXPECT_EQ(flags().pass_apart_group(), 1);

    // A start that is never answered gives the way back again.
    sandbox.disturb(TABLE_START_GAME, {.silent = true});
    player.tap("btn_come").expectShown("IndianaMyTeamLayer").wait(4.5);
    auto crowded = *room();
    crowded.mutable_players()->add_list()->mutable_info()->set_account_id(1);
    sandbox.push(TABLE_JOIN_NOTIFY, crowded);
    player.wait(0.5);
    EXPECT_FALSE(player.find<Widget>("btn_back")->touchable());
    // The countdown has to run out before the start is sent, and the further twelve seconds let
    // the client give up on the answer.
    player.wait(team_rooms::kApartCountdown + 12);
    player.tap("btn_back").expectGone("IndianaMyTeamLayer");
    EXPECT_FALSE(room()) << "leaving the view left the room";
}

TEST_F(TeamPassNames, ARankedNameThatHoldsMarkupShowsAsItStands) {
    sandbox.edit(kVeteran, [](Role& role) {
        // A label that read the name as markup would swallow the tag and show only Fox. The name
        // is set before the login, so the ranking is first shown with it.
        role.player().set_name("<r>Fox");
        // Well above the best bot's 3000, which puts the player first, at the place #0 looked up
        // below.
        role.flags().set_apart_group_score(9000);
    });
    player.logIn(kVeteran).expectScene("MainScene").wait(2);
    helper::links::toBattleScore();
    player.expectScene("IndianaScene").wait(1.5);
    player.expectText("listview/#0/label_name", "<r>Fox");
}

}  // namespace
}  // namespace korvane
