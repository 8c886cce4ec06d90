/*
 * Builds the scene that writes the list of known script names to grammar.txt, then checks the text
 * it shows, the file and the list itself. One test covers the written file, the other a write that
 * fails. The working folder belongs to the whole process, so the fixture moves it to the test's
 * own folder before a scene is made and puts it back afterwards.
 */
#include <gmock/gmock.h>

#include "app/face/MyApp.h"
#include "app/helper/links/ToolArgs.h"
#include "app/module/tools/GrammarScene.h"
#include "app/system/Screens.h"
#include "tests/support/kit/KitTest.h"

namespace korvane {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// The scene writes into the working folder, which is the test's own here.
class GrammarSceneTest : public support::KitTest {
protected:
    GrammarSceneTest() {
        std::filesystem::current_path(folder.path());
        app().screens().addWithoutArgs<GrammarScene, GrammarArgs>();
    }
    // This body runs before the base class is destroyed, so the process has left the test's folder
    // by the time the base lets go of it. Without the way back, later tests would start in a
    // folder that is gone.
    ~GrammarSceneTest() override { std::filesystem::current_path(before); }

    // Relies on the message being the scene's first child and a Text.
    std::string said(const Ref<GrammarScene>& built) { return built->children().front().as<Text>()->text(); }

    // Initialised before the constructor's body runs, so it holds the folder from before the move.
    Path before = std::filesystem::current_path();
};

TEST_F(GrammarSceneTest, TheWordListHoldsEachGroupAndNoPrivateName) {
    const auto built = make<GrammarScene>();
    EXPECT_EQ(said(built), "See grammer.txt");
    const auto text = readFile(folder.path() / "grammar.txt");
    EXPECT_TRUE(text.starts_with("\t\t<word>app.event.LOGIN</word>\n"));
    EXPECT_TRUE(text.ends_with("</word>\n"));
    // The list is also read directly, which allows checks on whole words and their order without
    // parsing the file.
    const auto words = GrammarScene::words();
    for (const auto* word :
         {"app.config.game.CAN_PAY", "app.config.resource_paths", "LANG.ACCOUNT_BIND", "scene.GrammarScene",
          "GameCmd_pb.TOPTEN_GET_LIST", "Base_pb.Int32ID.id", "app.profile.music-on", "app.profile.getMusicOn",
          "app.net.addListen", "const.GunListType.SELECT", "helper.pop.alert", "global.player.getPlayerInfo",
          "LogicMsg_pb.PlayerInfo", "ConfigMsg_pb.MissionRewardList", "ClientMsg_pb.WalkMap.file_id"}) {
        EXPECT_THAT(words, Contains(word));
    }
    // The groups come in their order: the profile's keys before its functions, the channel after the settings.
    const auto at = [&](std::string_view word) { return std::ranges::find(words, word) - words.begin(); };
    EXPECT_LT(at("app.profile.music-on"), at("app.profile.getMusicOn"));
    EXPECT_LT(at("app.profile.getMusicOn"), at("app.config.platform"));
    EXPECT_LT(at("app.config.platform"), at("app.net.addListen"));
    EXPECT_LT(at("const.GunListType.SELECT"), at("global.player.getPlayerInfo"));
    for (const auto& word : words) {
        // A private name starts with an underscore after a dot, so "._" anywhere in a word gives
        // it away.
        EXPECT_THAT(word, testing::Not(HasSubstr("._"))) << word;
        // Constructors are left out as well, under either of their two names.
        EXPECT_FALSE(word.ends_with(".new") || word.ends_with(".ctor")) << word;
    }
}

TEST_F(GrammarSceneTest, AFailedWriteIsShown) {
    // A folder of the same name stands in the way, so the file cannot be opened for writing; this
    // works without touching any permissions.
    std::filesystem::create_directory(folder.path() / "grammar.txt");
    support::CapturedLog log;
    EXPECT_THAT(said(make<GrammarScene>()), HasSubstr("grammar.txt is not written"));
}

}  // namespace
}  // namespace korvane
