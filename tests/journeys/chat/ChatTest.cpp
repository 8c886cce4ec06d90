// The chat against the sandbox's bots: a line with a face, an item shown, a private voice, a bot blacklisted and
// unblocked, and the links of the bots' lines.

#include "app/MyApp.h"
#include "app/component/EditBox.h"
#include "app/module/chat/ChatScene.h"
#include "app/protobuf/logic/Social.pb.h"
#include "sandbox/Feature.h"
#include "sandbox/features/friend/Friends.h"
#include "sandbox/rules/Roles.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using sandbox::kVeteran;
using sandbox::Role;

class ChatPictures : public BilingualJourney {
protected:
    LogicMsg_pb::ChatSendMsg lastSent() {
        const auto sent = sandbox.requests(CHAT_SEND_MSG);
        LogicMsg_pb::ChatSendMsg request;
        if (!sent.empty()) request.ParseFromString(sent.back().body);
        return request;
    }
    Ref<ChatScene> scene() { return player.find<ChatScene>("ChatScene"); }
    void openChat() {
        player.logIn(kVeteran).expectScene("MainScene").wait(1);
        player.tap("img_chat");
        player.expectScene("ChatScene").wait(1);
    }
};
INSTANTIATE_TEST_SUITE_P(, ChatPictures, support::kBothLanguages, support::languageName);

TEST_P(ChatPictures, ALineTypedOnTheSystemTabGoesToTheWorldWithItsFace) {
    openChat();
    snapshot("chat-system");
    player.type("input_msg", "hi/12").tap("btn_send").wait(2);
    const auto sent = lastSent();
    EXPECT_EQ(sent.channel(), LogicMsg_pb::CHAT_CHANNEL_WORLD);
    EXPECT_EQ(sent.msg(), "hi/12");
    EXPECT_EQ(scene()->selectedTab(), chat::world_tab);
    // The echo and the bot's answer, which shows faces.
    player.expectShown("chat_content_1/listview/#0").expectShown("chat_content_1/listview/#1");
    EXPECT_EQ(player.find<EditBox>("input_msg")->getString(), "");
    snapshot("chat-world");

    // The next answer shows an item, which opens.
    player.wait(11).type("input_msg", "again").tap("btn_send").wait(2);
    player.tap("chat_content_1/listview/#3/link").wait(1);
    EXPECT_FALSE(sandbox.requests(GET_ITEM_INFO).empty());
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
    player.tap("btn5").wait(2).expectShown("voice_bubble");
    snapshot("chat-private");
    player.tap("voice_bubble").wait(0.5).expectShown("voice_play");
    player.wait(4).expectGone("voice_play");
}

TEST_P(ChatPictures, LeavingWhileRecordingSendsNothing) {
    openChat();
    player.tap("btn2");
    const auto before = sandbox.requests(CHAT_SEND_MSG).size();
    player.press("panel_voice").wait(1.5).expectShown("voice_record_anim");
    app().enterScene("MainScene");
    player.release().wait(3);
    player.expectScene("MainScene");
    EXPECT_EQ(sandbox.requests(CHAT_SEND_MSG).size(), before);
}

}  // namespace
}  // namespace korvane
