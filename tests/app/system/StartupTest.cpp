/*
 * Runs the application from start to its first scene under different settings, and checks the
 * loading overlays by themselves. `StartupTest` rebuilds configuration, host and application for
 * each start, while the native part and the profile's folder live on, so a later start in the same
 * test sees what an earlier one left. The native part decides how long loading lasts, and the name
 * of the scene reached tells which way the start went.
 */
#include "app/component/loading/CommLoading.h"
#include "app/component/loading/VSLoading.h"
#include "app/face/MyApp.h"
#include "app/face/Profile.h"
#include "app/global/profile/GameProfile.h"
#include "app/helper/links/LoginArgs.h"
#include "app/helper/ui/FileHelper.h"
#include "app/protobuf/battle/Notify.pb.h"
#include "app/system/Screens.h"
#include "engine/widget/ListView.h"
#include "tests/support/kit/KitTest.h"

namespace korvane {
namespace {

/// A native part that announces one number of steps and takes another.
struct Miscounting : StandInNative {
    using StandInNative::StandInNative;

    std::optional<int> cpp_InitBattleEnv() override { return announced; }
    // Gives the steps still left, so loading is over when this reaches 0.
    int cpp_LoadCSVStep() override { return --steps; }

    // Left empty, the native part gives no total at all.
    std::optional<int> announced;
    int steps = 1;
};

struct Film : Layer {
    explicit Film(CGArgs args) : args(std::move(args)) {}
    CGArgs args;
};

/// The application alone, with empty scenes to end in.
class StartupTest : public support::StageTest {
protected:
    void start(std::vector<std::string> settings = {}) {
        // The old application goes first, before the configuration and host that it ran with are
        // replaced. The new host needs the new configuration's platform, and the screens must be
        // registered before `run()` can open them.
        application.reset();
        config.emplace(Settings::load({.overrides = std::move(settings)}));
        host.emplace(config->platform);
        application.emplace();
        screens().addWithoutArgs<Layer, LoginArgs>();
        screens().add<Film, CGArgs>();
        app().run();
    }

    std::string sceneAfterStart() {
        wait(4);
        return director().scene()->name();
    }

    support::CapturedLog log;
    std::optional<Config> config;
    std::optional<SimulatedHost> host;
    DataAnswers answers;
    Miscounting native{answers};
    // Declared last and so destroyed first, while the native part, the host and the configuration
    // still exist.
    std::optional<MyApp> application;
};

TEST_F(StartupTest, LoadingEndsAlthoughTheOverlayLeftEarly) {
    // Ten steps are announced but sixty are taken, so the announced total is reached with fifty
    // still to go. The test wants those done too, and none after 0.
    native.announced = 10;
    native.steps = 60;
    start();
    EXPECT_EQ(sceneAfterStart(), "LoginScene");
    EXPECT_EQ(native.steps, 0);
}

TEST_F(StartupTest, ATotalOfZeroCountsAsNoneGiven) {
    native.announced = 0;
    native.steps = 100;
    start();
    while (native.steps > 95) wait(kFrame);
    // Without a usable total the share is reckoned against 23 steps: after 5 steps, 5 * 100 / 23 =
    // 21.7, shown as "22.". The expectation uses the real count, since the loop may stop below 95.
    EXPECT_EQ(app().getNotifyChild("csv_loading")->child<DigitStrip>("label_percent")->text(),
              fmt::format("{:.0f}.", (100 - native.steps) * 100.0 / 23));
}

TEST_F(StartupTest, TheFilmIsPlayedOnAPhoneUntilItHasBeenSeen) {
    runtime.files.append(folder.path());
    const auto film = folder.write("opencg.mp4", "film");
    const auto first_scene = [&](const char* platform) {
        // The last start used up the steps; one step lets loading end at once.
        native.steps = 1;
        start({fmt::format("platform={}", platform)});
        return sceneAfterStart();
    };
    EXPECT_EQ(first_scene("desktop"), "LoginScene");
    ASSERT_EQ(first_scene("ios"), "CGScene");
    // A copy, so that the callback stays valid when `on_end` leads away from the film's scene.
    const auto args = director().scene().as<Film>()->args;
    EXPECT_EQ(args.path, film);
    args.on_end();
    EXPECT_EQ(sceneAfterStart(), "LoginScene");
    profile().setOpenCG(true);
    EXPECT_EQ(first_scene("android"), "LoginScene");
}

TEST_F(StartupTest, TheRightToLeftEditionMeasuresItsFont) {
    start({"language=en", "game.STRING_ORDER=right"});
    EXPECT_FALSE(native.setup().left_to_right);
    const auto width = make<Text>("Level")->fontSize(30).size().width;
    // The scale follows from the width of "Level" at size 30, measured here in the same way. Latin
    // text such as "peace" keeps a scale of 1.
    EXPECT_DOUBLE_EQ(answers.CppRightOrderStr("سلام").font_scale, 79 / width);
    EXPECT_NE(answers.CppRightOrderStr("سلام").text, "سلام");
    EXPECT_EQ(answers.CppRightOrderStr("peace").font_scale, 1);
}

TEST_F(StartupTest, AReleaseBuildExtractsItsResourcesFirstAndNoticesTheirLoss) {
    const std::vector<std::string> release{"platform=android", "game.ANDROID_RELEASE=true"};
    // Three starts in a row: the first extracts and asks for a restart, the second finds the files
    // and goes on to the login, the third looks in a folder that does not exist.
    start(release);
    EXPECT_EQ(sceneAfterStart(), "ReleaseScene");
    EXPECT_EQ(director().ending(), Director::Ending::Restart);
    start(release);
    EXPECT_EQ(sceneAfterStart(), "LoginScene");
    EXPECT_TRUE(std::filesystem::exists(FULL_PATH("selo_logo.jpg")));
    profile().setResourcePath(folder.path() / "gone");
    start(release);
    EXPECT_EQ(sceneAfterStart(), "NouseScene");
    const auto notice = director().scene()->children().front().as<Text>();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->text(), LANG("RESOURCE_MISSING"));
    EXPECT_EQ(notice->style().font, "Arial");
    EXPECT_EQ(notice->fontSize(), 30);
    EXPECT_EQ(notice->pos(), screenSize().center());
}

using LoadingPictures = support::BilingualKitTest;
INSTANTIATE_TEST_SUITE_P(, LoadingPictures, support::kBothLanguages, support::languageName);

TEST_P(LoadingPictures, TheOverlayRoundsItsPercentageAndLeavesAtAHundred) {
    const auto overlay = scene->add<CommLoading>();
    overlay->setPercent(45.6);
    EXPECT_EQ(overlay->child<DigitStrip>("label_percent")->text(), "46.");
    snapshot("comm-loading");
    overlay->setPercent(100);
    // A late, lower percentage must not pull the finished overlay back: the label stays at "100.".
    overlay->setPercent(50);
    const auto label = overlay->child<DigitStrip>("label_percent");
    EXPECT_EQ(label->text(), "100.");
    // It grows from its left middle, and a hundred per cent still ends on the narrowest screen.
    EXPECT_EQ(label->anchor(), Vec2(0, 0.5));
    EXPECT_LE(label->worldBox().right(), screenSize().width);
    wait(0.15);
    EXPECT_FALSE(overlay);
}

using LoadingMirror = support::KitTest;

TEST_F(LoadingMirror, TheLeftSidesHeadsAreMirroredButNotTheirNames) {
    CommonBattle_pb::BattleHPlayerInfoList players;
    // One player for each side, so item 0 of either list is that side's only head.
    for (const int group : {1, 2}) {
        auto& info = *players.add_list()->mutable_info();
        info.set_group(group);
        info.set_team_name(fmt::format("Side {}", group));
    }
    scene->add<VSLoading>("", "", players.SerializeAsString());
    wait(0.5);
    const auto headOf = [&](const std::string& side) {
        return player.find<ListView>(side + "/member_listView")->item(0);
    };
    const auto left = headOf("loading_vs_bg_1");
    const auto right = headOf("loading_vs_bg_2");
    EXPECT_TRUE(left->flipX());
    EXPECT_TRUE(left->child("img_icon")->flipX());
    EXPECT_FALSE(left->child("label_name")->flipX());
    EXPECT_FALSE(right->flipX());
    EXPECT_FALSE(right->child("img_icon")->flipX());
}

}  // namespace
}  // namespace korvane
