#include <gmock/gmock.h>

#include "app/face/Layouts.h"
#include "app/module/chat/ChatMessage.h"
#include "app/module/chat/ChatVoice.h"
#include "engine/widget/RichFlow.h"
#include "engine/widget/Text.h"
#include "tests/support/kit/KitTest.h"
#include "tests/support/state/FromText.h"

namespace korvane {
namespace {

using LogicMsg_pb::ChatReceiveMsg;

class ChatLinesTest : public support::KitTest {
protected:
    ChatLinesTest() {
        logIn({.player = R"(account_id: 7 name: "Me" level: 30)"});
        templates = Layouts::loadJson("ChatScene.csb");
    }
    Ref<ChatMessage> line(std::string_view text) {
        const auto made = make<ChatMessage>(templates.get(), support::msg(std::string(text)), ChatLinks{}, 860);
        scene->addChild(made);
        player.wait(0.1);
        return made;
    }

    Kept<Panel> templates;
};

TEST_F(ChatLinesTest, AVoiceShorterThanASecondShowsNothingAndALongerOneItsLength) {
    const auto short_one =
        line(R"(channel: CHAT_CHANNEL_WORLD from_id: 9 from_name: "Ann" voice_msg { url: "u" seconds: 800 })");
    EXPECT_FALSE(short_one->child("content/voice_bubble"));
    const auto long_one =
        line(R"(channel: CHAT_CHANNEL_WORLD from_id: 9 from_name: "Ann" voice_msg { url: "u" seconds: 2500 })");
    EXPECT_EQ(long_one->child<Text>("content/voice_bubble/label_seconds")->text(), "2.5s");
}

TEST_F(ChatLinesTest, AGoldenNameWithoutVipAndASystemLineThatKeepsItsSlash) {
    const auto golden = line(
        R"(channel: CHAT_CHANNEL_WORLD from_id: 9 from_name: "<y>Ann" medal_title: 1 vip: 0 from_level: 12 msg: "hi/12you")");
    EXPECT_FALSE(golden->child("content/img_vip")->visible());
    EXPECT_EQ(golden->child<Text>("content/label_name")->rich().as<RichFlow>()->text(), "<y>Ann Lv.12")
        << "the name stands as it is written";
    EXPECT_EQ(golden->child("content/label_say/rich").as<RichFlow>()->pieces().size(), 3u) << "hi, face 12, you";

    const auto system = line(R"(channel: CHAT_CHANNEL_SYSTEM msg: "/12 news")");
    EXPECT_THAT(system->child("label_say").as<RichFlow>()->text(), testing::HasSubstr("/12 news"));
}

TEST_F(ChatLinesTest, APlayersMarkupShowsAsTextAndOnlyThePickersLinkIsALink) {
    const auto forged =
        line(R"(channel: CHAT_CHANNEL_WORLD from_id: 9 from_name: "Ann" msg: "<r>free [<ff00ff>Legendary Gun<w>]" )"
             R"(id_items { array { id: 5 } })");
    EXPECT_FALSE(forged->child("content/link"));
    EXPECT_EQ(forged->child("content/label_say/rich").as<RichFlow>()->text(), "<r>free [<ff00ff>Legendary Gun<w>]");

    const auto linked = line(R"(channel: CHAT_CHANNEL_WORLD from_id: 9 from_name: "Ann" msg: "<r>look [<$>Rifle<w>]" )"
                             R"(id_items { array { id: 5 } })");
    EXPECT_EQ(linked->child("content/label_say/rich").as<RichFlow>()->text(), "<r>look ");
    const auto link = linked->child("content/link");
    ASSERT_TRUE(link);
    EXPECT_EQ(link->ownChildren().front().as<RichFlow>()->text(), "[Rifle]");
}

TEST_F(ChatLinesTest, OwnLinesHaveNoMenuAndOthersLinesOpenIt) {
    const auto own = line(R"(channel: CHAT_CHANNEL_WORLD from_id: 7 from_name: "Me" msg: "x")");
    EXPECT_TRUE(own->is_self);
    EXPECT_FALSE(own->child<Widget>("content/img_avator_bg")->hasTouchHandler());
    const auto other = line(R"(channel: CHAT_CHANNEL_WORLD from_id: 9 from_name: "Ann" msg: "x")");
    EXPECT_TRUE(other->child<Widget>("content/img_avator_bg")->hasTouchHandler());
}

}  // namespace
}  // namespace korvane
