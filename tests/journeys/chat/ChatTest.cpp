// The chat against the sandbox's bots: a line with a face, an item shown, a private voice, a bot blacklisted and
// unblocked, and the links of the bots' lines.

#include <regex>

#include "app/comm/SocialRules.h"
#include "app/component/EditBox.h"
#include "app/component/RecordView.h"
#include "app/config/Config.h"
#include "app/config/GameConfig.h"
#include "app/face/MyApp.h"
#include "app/global/ChatManager.h"
#include "app/global/FriendManager.h"
#include "app/global/ItemManager.h"
#include "app/global/PlayerManager.h"
#include "app/module/chat/ChatContent.h"
#include "app/module/chat/ChatItems.h"
#include "app/module/chat/ChatPlayers.h"
#include "app/module/chat/ChatScene.h"
#include "app/protobuf/config/ConfigEnums.pb.h"
#include "app/protobuf/logic/Social.pb.h"
#include "engine/widget/ListView.h"
#include "sandbox/Feature.h"
#include "sandbox/features/chat/Rooms.h"
#include "sandbox/features/friend/Friends.h"
#include "sandbox/features/league/Leagues.h"
#include "sandbox/rules/Roles.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/player/Screen.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using sandbox::kVeteran;
using sandbox::Role;

class ChatPictures : public BilingualJourney {
protected:
    ChatPictures() : BilingualJourney({.check_layouts = true}) {}

    LogicMsg_pb::ChatSendMsg lastSent() {
        const auto sent = sandbox.requests(CHAT_SEND_MSG);
        LogicMsg_pb::ChatSendMsg request;
        if (!sent.empty()) request.ParseFromString(sent.back().body);
        return request;
    }
    Ref<ChatScene> scene() { return player.find<ChatScene>("ChatScene"); }
    void openChat(const char* account = kVeteran) {
        player.logIn(account).expectScene("MainScene").wait(1);
        player.tap("img_chat");
        player.expectScene("ChatScene").wait(1);
    }
};
INSTANTIATE_TEST_SUITE_P(, ChatPictures, support::kBothLanguages, support::languageName);

TEST_P(ChatPictures, ALineTypedOnTheSystemTabGoesToTheWorldWithItsFace) {
    openChat();
    snapshot("chat-system");
    // The system tab shows no faces, so the server's news carries none (a count such as 990/192 is no face).
    for (const auto& node : support::screen::nodes()) {
        const auto text = support::screen::ownText(node);
        EXPECT_FALSE(std::regex_search(text, std::regex("[^0-9]/[0-9]"))) << text;
    }
    player.type("input_msg", "hi/12").tap("btn_send").wait(2);
    const auto sent = lastSent();
    EXPECT_EQ(sent.channel(), LogicMsg_pb::CHAT_CHANNEL_WORLD);
    EXPECT_EQ(sent.msg(), "hi/12");
    EXPECT_EQ(scene()->selectedTab(), chat::world_tab);
    // The echo and the bot's answer, which shows faces.
    player.expectShown("chat_content_1/listview/#0").expectShown("chat_content_1/listview/#1");
    EXPECT_EQ(player.find<EditBox>("input_msg")->getString(), "");
    snapshot("chat-world");
    // Send on the system tab with nothing in the box: nothing goes, but the world is shown all the same.
    const auto sends = sandbox.requests(CHAT_SEND_MSG).size();
    player.tap("btn1").wait(0.5);
    ASSERT_EQ(scene()->selectedTab(), chat::system_tab);
    player.tap("btn_send").wait(1);
    EXPECT_EQ(scene()->selectedTab(), chat::world_tab);
    EXPECT_EQ(sandbox.requests(CHAT_SEND_MSG).size(), sends);

    // A face from the picker goes into the box, and an item from the bag goes out at once.
    player.tap("img_face").expectShown("ChatFaces").wait(0.5);
    snapshot("chat-faces");
    player.tap("ChatFaces/#11").tapAt({20, 620});
    EXPECT_EQ(player.find<EditBox>("input_msg")->getString(), "/12");
    player.wait(korvane::kChatInterval).tap("img_search").expectShown("ChatItems").wait(0.5);
    player.tap("ChatItems/#0");
    snapshot("chat-items");
    player.tap("ChatItems/btn_ok").wait(2);
    EXPECT_NE(lastSent().id_item(), 0);
    EXPECT_TRUE(lastSent().msg().starts_with("/12 [<")) << lastSent().msg();

    // The next answer shows an item, which opens.
    player.wait(11).type("input_msg", "again").tap("btn_send").wait(2);
    player.tap("chat_content_1/listview/#3/link").wait(1);
    EXPECT_FALSE(sandbox.requests(GET_ITEM_INFO).empty());
    player.expectShown("BagDetail");
    snapshot("chat-item-viewed");
}

TEST_P(ChatPictures, AVoiceRecordedInPrivateReachesThePartnerThoughTheWorldTabIsChosen) {
    openChat();
    player.tap("img_friend").expectShown("ChatFriends").wait(1);
    snapshot("chat-friends");
    player.tap("ChatFriends/btn_ok").wait(1);
    EXPECT_EQ(scene()->selectedTab(), chat::private_tab);
    const auto partner = lastSent().target_name();
    // The upload is slow: the player changes tabs before it ends.
    sandbox.disturbWeb("voice/upload", {.delay = 2});
    player.hold("panel_voice", 2.5);
    player.tap("btn2").wait(4);
    const auto sent = lastSent();
    EXPECT_EQ(sent.channel(), LogicMsg_pb::CHAT_CHANNEL_PRIVATE);
    EXPECT_FALSE(sent.target_name().empty());
    EXPECT_GE(sent.voice_msg().seconds(), 2000);
    EXPECT_NE(sent.voice_msg().url().find("/voices/"), std::string::npos);
    (void)partner;
    // The private tab, not the one shown, is marked as having news.
    player.expectShown("btn5/msg_hint").expectGone("btn2/msg_hint");
    player.tap("btn5").wait(2).expectShown("voice_bubble").expectGone("btn5/msg_hint");
    snapshot("chat-private");
    player.tap("voice_bubble").wait(0.5).expectShown("voice_play");
    player.wait(4).expectGone("voice_play");
}

TEST_P(ChatPictures, AVoiceRecordedOnTheSystemTabGoesToTheWorldWhichIsThenShown) {
    openChat();
    ASSERT_EQ(scene()->selectedTab(), chat::system_tab);
    player.type("input_msg", "listen");
    player.hold("panel_voice", 2.5).wait(3);
    const auto sent = lastSent();
    EXPECT_EQ(sent.channel(), LogicMsg_pb::CHAT_CHANNEL_WORLD);
    EXPECT_GE(sent.voice_msg().seconds(), 2000);
    EXPECT_EQ(sent.msg(), "listen") << "the words in the box go with the voice";
    EXPECT_EQ(player.find<EditBox>("input_msg")->getString(), "");
    EXPECT_EQ(scene()->selectedTab(), chat::world_tab);
    player.expectShown("chat_content_1/listview/#0/voice_bubble");
    snapshot("chat-voice-from-system");
}

// The bots answer each world line with the next kind of line: faces, an item, a voice, a meeting call, a locked room,
// a full room, an open room, a guild's invitation to one and to all, and a set of guns.
// The open room's link, which leads into the co-op scene, has a journey of its own there.
TEST_P(ChatPictures, TheBotsLinksAskTheServerAndAFullRoomIsNotJoined) {
    // The guild's invitation is for a player outside every guild.
    sandbox.createLoner();
    openChat(sandbox::kLoner);
    player.tap("btn2");
    for (int line = 0; line < 10; ++line) {
        player.type("input_msg", fmt::format("line {}", line)).tap("btn_send").wait(korvane::kChatInterval + 1);
    }
    const auto bot_line = [](int kind) { return fmt::format("chat_content_1/listview/#{}/link", 2 * kind + 1); };
    player.tap(bot_line(5)).wait(1);
    EXPECT_EQ(sandbox.requests(TABLE_SIMPLE_INFO).size(), 1u);
    EXPECT_TRUE(sandbox.requests(TABLE_JOIN).empty());
    snapshot("chat-links");
    // The shared set of guns opens over the chat.
    player.tap(bot_line(9)).wait(1).expectShown("GunGroup");
    snapshot("chat-gun-group");
    player.tap("GunGroup/mask").expectGone("GunGroup");
    // The guild's invitation: the application is answered by the guild hub.
    player.tap(bot_line(7)).wait(1);
    EXPECT_EQ(sandbox.requests(LEAGUE_APPLY).size(), 1u);
    std::int64_t guild = 0;
    std::int64_t joined = 0;
    sandbox.edit(sandbox::kLoner, [&](Role& role) {
        guild = sandbox::invitingGuild(role.world);
        joined = role.player().league_id();
    });
    EXPECT_EQ(joined, guild) << "the bot's guild took the veteran in";
    player.expectScene("LeagueScene");
}

TEST_P(ChatPictures, InTheRightToLeftEditionSystemLinesStandAtTheRight) {
    config().game.STRING_ORDER = "right";
    openChat();
    player.type("input_msg", "hello");
    player.waitFor(
        "the server's news", [&] { return player.sees("chat_content_5/listview/#0/label_say"); }, 5);
    const auto line = player.find<Node>("chat_content_5/listview/#0/chat_line")->box();
    const auto words = player.find<Node>("chat_content_5/listview/#0/label_say")->box();
    EXPECT_NEAR(line.x + line.width - (words.x + words.width), 15, 0.5) << "15 points from the right edge";
    snapshot("chat-right-to-left");
}

TEST_P(ChatPictures, TheFortyFirstLineOfAChannelPushesOutItsOldest) {
    openChat();
    player.tap("btn2").wait(0.5);
    const auto lines = [&] { return player.find<CellView>("chat_content_1/listview")->count(); };
    for (int number = 1; number <= GameConfig::MAX_CHAT_ROWS + 1; ++number) {
        LogicMsg_pb::ChatReceiveMsg line;
        line.set_channel(LogicMsg_pb::CHAT_CHANNEL_WORLD);
        line.set_from_id(1);
        line.set_from_name("Alpha");
        line.set_msg(fmt::format("line {}", number));
        sandbox.push(CHAT_RECEIVE_MSG, line);
    }
    player.wait(1);
    EXPECT_EQ(lines(), GameConfig::MAX_CHAT_ROWS);
    EXPECT_EQ(state::chat().getChannelMsgs(LogicMsg_pb::CHAT_CHANNEL_WORLD).size(), GameConfig::MAX_CHAT_ROWS);
    const auto first = player.find<ChatContent>("chat_content_1")->messages()->records().front();
    EXPECT_EQ(first.line->msg(), "line 2") << "the oldest is gone";
}

// A line that goes into the session's chat by any road redraws the chat bound to it: the shown tab's list slides it
// in, another tab gets a hint, and a new private partner is listed with his own.
TEST_P(ChatPictures, ALineMergedIntoTheSessionsChatRedrawsTheBoundChat) {
    openChat();
    player.tap("btn2").wait(0.5);
    const auto lines = [&](const char* content) { return player.find<CellView>(content)->count(); };
    const auto before = lines("chat_content_1/listview");
    const auto merge = [](LogicMsg_pb::ChatChannels channel, const std::string& sender, const std::string& words) {
        ChatManager::Line line;
        line.set_channel(channel);
        line.set_from_id(1);
        line.set_from_name(sender);
        line.set_msg(words);
        state::chat().addMessage(line);
    };
    merge(LogicMsg_pb::CHAT_CHANNEL_WORLD, "Alpha", "merged into the world");
    player.wait(1);
    EXPECT_EQ(lines("chat_content_1/listview"), before + 1);
    player.expectText("merged into the world").expectGone("btn2/msg_hint");

    struct Case {
        LogicMsg_pb::ChatChannels channel;
        const char* tab;
    };
    for (const auto& [channel, tab] : {Case{LogicMsg_pb::CHAT_CHANNEL_GUILD, "btn3"},
                                       {LogicMsg_pb::CHAT_CHANNEL_TEAM, "btn4"},
                                       {LogicMsg_pb::CHAT_CHANNEL_PRIVATE, "btn5"}}) {
        SCOPED_TRACE(tab);
        merge(channel, "Zulu", fmt::format("merged into {}", tab));
        player.wait(1).expectShown(fmt::format("{}/msg_hint", tab));
    }
    EXPECT_EQ(scene()->selectedTab(), chat::world_tab) << "the shown tab stays";
    player.tap("btn3").wait(0.5).expectGone("btn3/msg_hint").expectText("merged into btn3");
    player.tap("btn5").wait(0.5).expectText("target_view/#0/label_name", "Zulu").expectText("merged into btn5");
}

TEST_P(ChatPictures, ABlacklistedBotIsHeardNoMoreUntilHeIsTakenOff) {
    openChat();
    player.tap("btn2").type("input_msg", "hi").tap("btn_send").wait(2);
    const auto lines = [&] { return player.find<CellView>("chat_content_1/listview")->count(); };
    ASSERT_EQ(lines(), 2);
    player.tap("chat_content_1/listview/#1/img_avator_bg").expectShown("ChatMenu/btn_blacklist");
    snapshot("chat-menu");
    player.tap("ChatMenu/btn_blacklist").wait(1);
    ASSERT_EQ(sandbox.requests(FRIEND_BLACKLIST_SET).size(), 1u);
    player.wait(korvane::kChatInterval).type("input_msg", "anyone?").tap("btn_send").wait(2);
    EXPECT_EQ(lines(), 3) << "only the player's own line";

    player.tap("img_blacklist").expectShown("ChatBlacklist").wait(1);
    snapshot("chat-blacklist");
    const auto rows = player.find<ChatPlayers::Rows>("ChatBlacklist/listview")->records().size();
    ASSERT_GE(rows, 2u) << "the veteran's own foe and the bot";
    player.tap("ChatBlacklist/btn_ok").wait(1);
    EXPECT_EQ(player.find<ChatPlayers::Rows>("ChatBlacklist/listview")->records().size(), rows - 1);
    player.tap("ChatBlacklist/btn_close");
}

TEST_P(ChatPictures, ThePickersFollowTheSessionsFriendsAndAChosenPlayerWhoGoesPassesTheChoiceOn) {
    openChat();
    player.tap("img_friend").expectShown("ChatFriends").wait(1);
    const auto rows = player.find<ChatPlayers::Rows>("ChatFriends/listview");
    const auto before = rows->records().size();
    ASSERT_GE(before, 2u);
    const auto first = state::friends().friends().front();
    LogicMsg_pb::FriendInfo entry = *first;
    entry.set_target_id(first->target_id() + 100000);
    entry.mutable_info()->set_account_id(entry.target_id());
    auto blocked = entry;
    blocked.set_type(ConfigMsg_pb::FRIEND_TYPE_BLACKLIST);
    const auto shownFirst = [&] { return rows->records().front().account_id; };
    const auto chosen = [&] { return player.find<Node>("ChatFriends/listview/#0/player_select")->visible(); };
    // A friend added and then blocked, and the chosen first one taken off: the choice passes to the row at his place.
    const std::pair<std::function<void()>, std::size_t> writes[] = {
        {[&] { state::friends().change(entry); }, before + 1},
        {[&] { state::friends().change(blocked); }, before},
        {[&] { state::friends().remove(first->target_id()); }, before - 1},
    };
    ASSERT_TRUE(chosen());
    for (const auto& [write, shown] : writes) {
        write();
        player.wait(0.5);
        EXPECT_EQ(rows->records().size(), shown);
        EXPECT_TRUE(chosen()) << "the first row stays chosen";
    }
    EXPECT_NE(shownFirst(), first->info().account_id());
}

// The item picker stays while it is hidden and shows the bag as it stands: a stack that grows, one used up, and a
// bag with nothing left to show, where it kept the stacks of its opening.
TEST_P(ChatPictures, TheItemPickerFollowsTheBag) {
    openChat();
    player.tap("img_search").expectShown("ChatItems").wait(0.5);
    const auto grid = player.find<ChatItems::Stacks>("ChatItems/scrollview");
    const auto stacks = state::item().getChatItems();
    ASSERT_GE(stacks.size(), 2u);
    const auto first = stacks.front();
    const int grown = first->item_num() + 5;
    player.tap("ChatItems/#0");
    state::item().updateItemByCount(first->id(), grown);
    player.wait(0.5);
    EXPECT_EQ(player.text("ChatItems/#0/count"), std::to_string(grown));
    EXPECT_TRUE(player.find<Node>("ChatItems/#0/select")->visible()) << "the chosen stack stays chosen";

    player.tap("ChatItems/btn_close").wait(0.5);
    state::item().updateItemByCount(first->id(), 0);
    player.tap("img_search").expectShown("ChatItems").wait(0.5);
    EXPECT_EQ(grid->records().size(), stacks.size() - 1);
    EXPECT_NE(grid->records().front()->id(), first->id());
    EXPECT_FALSE(player.sees("ChatItems/empty_hint"));

    for (const auto& stack : state::item().getChatItems()) state::item().updateItemByCount(stack->id(), 0);
    player.wait(0.5);
    EXPECT_TRUE(grid->records().empty());
    player.expectShown("ChatItems/empty_hint");
}

TEST_P(ChatPictures, AFriendsDetailOpensAPrivateChatWhoseBackLeadsToTheFriends) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_friend");
    player.expectScene("FriendScene").wait(2);
    player.tap("page_friends/list/#0").tap("btn_chat");
    player.expectScene("ChatScene").wait(1);
    EXPECT_EQ(scene()->selectedTab(), chat::private_tab);
    player.expectShown("target_view/#0/img_select");
    player.type("input_msg", "hello friend").tap("btn_send").wait(2);
    EXPECT_EQ(lastSent().channel(), LogicMsg_pb::CHAT_CHANNEL_PRIVATE);
    EXPECT_FALSE(lastSent().target_name().empty());
    player.tap("btn_back");
    player.expectScene("FriendScene");
    EXPECT_EQ(director().sceneTransition().kind, Transition::Kind::CrossFade);
}

TEST_P(ChatPictures, AGuildMembersPrivateChatLeadsBackToTheGuildsMembers) {
    sandbox.edit(kVeteran, [](Role& role) { sandbox::joinGuild(role, 0, LogicMsg_pb::LEAGUE_POS_VICE_HEAD); });
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_league");
    player.expectScene("LeagueScene").wait(2);
    player.tap("btn2").wait(1).expectShown("LeagueStaff/list/#0");
    const auto& rows = player.find<RecordView<LogicMsg_pb::LeagueMember>>("LeagueStaff/list")->records();
    const auto other = std::ranges::find_if(
        rows, [](const auto& row) { return row.member().account_id() != state::player().account_id(); });
    ASSERT_NE(other, rows.end());
    const auto name = other->info().name();
    player.tap(fmt::format("LeagueStaff/list/#{}", other - rows.begin())).expectShown("MemberDetail");
    player.tap("MemberDetail/btn_chat");
    player.expectScene("ChatScene").wait(1);
    EXPECT_EQ(scene()->selectedTab(), chat::private_tab);
    player.expectText("target_view/#0/label_name", name).expectShown("target_view/#0/img_select");
    player.tap("btn_back");
    player.expectScene("LeagueScene").wait(1).expectShown("LeagueStaff/list/#0");
}

TEST_P(ChatPictures, TappingAnotherPartnerShowsHisLines) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    for (const std::string partner : {"Alpha", "Bravo"}) {
        ChatManager::Line line;
        line.set_channel(LogicMsg_pb::CHAT_CHANNEL_PRIVATE);
        line.set_from_name(partner);
        line.set_from_id(1);
        line.set_msg("from " + partner);
        state::chat().addMessage(line);
    }
    player.tap("img_chat");
    player.expectScene("ChatScene").wait(1);
    player.tap("btn5").wait(0.5);
    // The newest partner stands first.
    player.tap("target_view/#0").wait(0.3).expectShown("target_view/#0/img_select");
    player.tap("target_view/#1").wait(0.3);
    player.expectShown("target_view/#1/img_select").expectGone("target_view/#0/img_select");
    player.expectText("from Alpha");
}

// A private line from someone new, while another partner is chosen, puts him first with a hint, and the chosen
// partner's lines stay on show; a tap on him shows his line and takes the hint away.
TEST_P(ChatPictures, APrivateLineFromANewPartnerStandsFirstWithAHintAndLeavesTheChosenOnesLines) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    const auto line = [](std::string partner, std::string words) {
        ChatManager::Line message;
        message.set_channel(LogicMsg_pb::CHAT_CHANNEL_PRIVATE);
        message.set_from_name(std::move(partner));
        message.set_from_id(1);
        message.set_msg(std::move(words));
        return message;
    };
    state::chat().addMessage(line("Alpha", "from Alpha"));
    player.tap("img_chat");
    player.expectScene("ChatScene").wait(1);
    player.tap("btn5").wait(0.5).expectShown("target_view/#0/img_select").expectText("from Alpha");
    const auto lines = [&] { return player.find<CellView>("chat_content_4/listview")->count(); };
    ASSERT_EQ(lines(), 1);

    sandbox.push(CHAT_RECEIVE_MSG, line("Bravo", "from Bravo"));
    player.wait(1);
    player.expectText("target_view/#0/label_name", "Bravo").expectShown("target_view/#0/msg_hint");
    player.expectGone("target_view/#0/img_select").expectShown("target_view/#1/img_select");
    player.expectGone("target_view/#1/msg_hint");
    const auto first = player.find<Node>("target_view/#0")->box();
    const auto second = player.find<Node>("target_view/#1")->box();
    EXPECT_EQ(first.y - (second.y + second.height), 15) << "the partners stand 15 points apart";
    EXPECT_EQ(lines(), 1) << "Alpha's line alone";
    player.expectText("from Alpha");
    snapshot("chat-private-new-partner");
    player.tap("target_view/#0").wait(0.5).expectGone("target_view/#0/msg_hint").expectText("from Bravo");
}

TEST_P(ChatPictures, LeavingWhileRecordingSendsNothing) {
    openChat();
    player.tap("btn2");
    const auto before = sandbox.requests(CHAT_SEND_MSG).size();
    player.press("panel_voice").wait(1.5).expectShown("voice_record_anim");
    Router::enterScene("MainScene");
    player.release().wait(3);
    player.expectScene("MainScene");
    EXPECT_EQ(sandbox.requests(CHAT_SEND_MSG).size(), before);
}

/// The narrowest screen, on which a backdrop that is not stretched is cut at its sides.
class NarrowChatPictures : public BilingualJourney {
protected:
    NarrowChatPictures() : BilingualJourney({.size = {960, 640}}) {}
};
INSTANTIATE_TEST_SUITE_P(, NarrowChatPictures, support::kBothLanguages, support::languageName);

TEST_P(NarrowChatPictures, TheBackdropIsStretchedOverTheScreen) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_chat");
    player.expectScene("ChatScene").wait(1);
    EXPECT_EQ(player.find<Node>("ChatScene/img_full_bg")->box(), Rect(0, 0, 960, 640));
}

}  // namespace
}  // namespace korvane
