/*
 * Follows the client from its logos to the first scene, and checks what surrounds the scenes: the
 * exit question, floating messages, the waiting indicator, error reports, restarts and the facts a
 * host supplies. Most tests here replace the first scene by a bare one through a setting, so
 * nothing but the frame can affect the result. That scene has to be registered before start-up
 * reaches it, and again after a restart. The volume test uses the ordinary journey, because it
 * needs the real settings popup.
 */
#include "app/config/Url.h"
#include "app/face/Click.h"
#include "app/face/ExitServices.h"
#include "app/face/MyApp.h"
#include "app/face/Net.h"
#include "app/face/Profile.h"
#include "app/face/Router.h"
#include "app/global/profile/GameProfile.h"
#include "app/helper/links/LoginArgs.h"
#include "app/helper/links/SettingArgs.h"
#include "app/helper/ui/PopHelper.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/system/Screens.h"
#include "engine/audio/Audio.h"
#include "engine/display/Snapshot.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

struct BareArgs {
    static constexpr auto kScreen = "BareScene";
};

struct BareScene : Layer {
    BareScene() { add<Sprite>("ui/asset/loading1.jpg")->pos(screenSize().center()); }
};

/// Start-up ends in a scene that does nothing, so that these tests see the frame alone.
template <class Base>
struct Bare : Base {
    // The setting names the first scene as text, and it must equal BareArgs::kScreen, under which
    // addBareScene registers the scene.
    explicit Bare(std::optional<Platform> platform = {})
        : Base({.platform = platform, .settings = {"game.FIRST_SCENE=BareScene"}, .check_layouts = true}) {
        addBareScene();
    }

    // Static and separate from the constructor so that a test can call it again once a restart has
    // replaced the client.
    static void addBareScene() { screens().addWithoutArgs<BareScene, BareArgs>(); }
};

using FrameJourney = Bare<Journey>;
using FramePictures = Bare<BilingualJourney>;
struct AndroidFrameJourney : FrameJourney {
    AndroidFrameJourney() : Bare(Platform::Android) {}
};

INSTANTIATE_TEST_SUITE_P(, FramePictures, support::kBothLanguages, support::languageName);

TEST_P(FramePictures, LogosAndLoadingLeadToTheFirstSceneWhereEscapeAsksOnce) {
    // These pass too quickly for a snapshot, which waits for the screen to come to rest.
    const auto picture = [&](std::string_view name) {
        saveStage(player.options.screens / fmt::format("{}-{}.png", name, GetParam()));
    };
    snapshot("start-logo1");
    player.wait(2.05);
    picture("start-logo2");
    EXPECT_FALSE(app().hasCSV());
    player.expectShown("csv_loading");
    // The clock counts from the start of the test: a little over two seconds of waiting, then the
    // time until the loading screen shows, come to about 2.8 s.
    EXPECT_NEAR(clock.monotonic(), 2.8, 0.1);
    EXPECT_FALSE(player.sees("partner_logo"));
    player.wait(0.05);
    picture("start-loading");
    player.awaitStart().expectScene("BareScene");

    // Two presses of Back must raise one question. A second box beneath the first would still be
    // seen after the single tap that continues the game.
    player.back().back();
    snapshot("exit-question");
    player.tap(LANG("CONTINUE_BATTLE"));
    EXPECT_FALSE(player.sees("_exit_query_box_"));
    EXPECT_FALSE(hasQuit());
    player.back().tap(LANG("LEAVE_WHATEVER"));
    EXPECT_TRUE(hasQuit());
}

TEST_F(FrameJourney, TheBattleTablesMoveToTheNativePartOnce) {
    int starts = 0;
    app().initialised.connect(&app(), [&] { ++starts; });
    player.wait(1);
    // A second call while start-up is already under way; the counter below shows that it does not
    // lead to a second initialisation.
    app().startLogo();
    player.awaitStart().wait(3);
    EXPECT_EQ(starts, 1);

    DataAnswers answers;
    const auto monsters = native().table("monster");
    // The client's side answers zero rows once the native part holds the table. Reloading fills it
    // again, which gives the native copy something to be compared with.
    EXPECT_EQ(answers.CppCsvRowColCount("monster").rows, 0);
    app().reloadCSV();
    const auto [rows, columns] = answers.CppCsvRowColCount("monster");
    ASSERT_EQ(std::ssize(monsters), rows);
    // Comparing the last cell of the last row catches a table that was cut short or shifted, which
    // equal row counts alone would not show.
    EXPECT_EQ(monsters.back().back(), answers.CppCsvData("monster", rows - 1, columns - 1));
    EXPECT_NE(monsters.back().front(), "");
    EXPECT_EQ(native().setup().font, FONT_NAME);
}

TEST_F(FrameJourney, AFloatingMessageOutlivesASceneChange) {
    player.awaitStart();
    // The handle turns null when the old scene is destroyed, and the wait below relies on this to
    // look for the message after that moment.
    const auto first = director().scene();
    helper::msg::errorCheck({.error = 77});
    Router::enterScene(BareArgs{}, {Transition::Kind::Fade});
    player.waitFor("the old scene's end", [&] { return !first; }).expectText("Unknown error (77)");
}

TEST_F(FrameJourney, TheChannelRaisesTheWaitingIndicator) {
    player.awaitStart();
    const auto children = [] { return director().scene()->children().size(); };
    net().hooks.set_waiting("late", true);
    // One child belongs to the scene at rest, so the indicator makes two and its removal leaves
    // one.
    EXPECT_EQ(children(), 2);
    net().hooks.set_waiting("late", false);
    EXPECT_EQ(children(), 1);
}

TEST_F(FrameJourney, AFailingHandlerIsLoggedInAFrameUploadedOnceAndTheClientGoesOn) {
    runtime().scheduler.after(&app(), 0, [] { fail("first mistake"); });
    // While stop_at_error keeps its initial value, a failing handler ends the wait with its error.
    // From the next line on, errors are collected in a list instead.
    EXPECT_THAT([&] { player.wait(0.1); }, support::failsWith("first mistake"));

    stop_at_error = false;
    std::string announced;
    app().error_raised.connect(&app(), [&](const ErrorReport& report) { announced += report.message + ';'; });
    player.awaitStart().expectScene("BareScene");
    // A timer fails twice from the same place, and so with the same stack trace.
    int runs = 0;
    // The counter rises before the check, so runs 1 and 2 fail and the timer's later runs pass.
    runtime().scheduler.every(&app(), 1, [&runs] {
        if (++runs <= 2) fail("second mistake");
    });
    player.wait(30);
    EXPECT_THAT(errors.take(), ElementsAre("second mistake", "second mistake"));
    EXPECT_EQ(announced, "second mistake;second mistake;");
    EXPECT_THAT(logLines(), Contains(HasSubstr(std::string(40, '-') + "\nERROR: second mistake\n\n")));
    std::vector<std::string> uploaded;
    for (const auto& request : sandbox.webRequests(url::POST_ERROR)) uploaded.push_back(request.field("error"));
    // Three failures make two uploads: the first mistake once, and the second once although it was
    // raised, announced and collected twice.
    EXPECT_THAT(uploaded, ElementsAre(HasSubstr("\nfirst mistake\n"), HasSubstr("\nsecond mistake\n")));

    // The timer runs on, and a button whose handler fails does not stop the input.
    EXPECT_GT(runs, 20);
    const auto button = director().scene()->add<Button>("ui/public/btn_primary.png");
    button->name("broken").pos(screenSize().center());
    button->onTouch(ClickServices::commClickHandler(&app(), [] { fail("third mistake"); }));
    player.tap("broken");
    EXPECT_THAT(errors.take(), ElementsAre("third mistake"));
    player.back().expectShown("_exit_query_box_");
}

TEST_F(FrameJourney, ARestartKeepsTheProfileAndNothingElse) {
    player.awaitStart();
    profile().setMusicVol(35);
    app().is_guest = true;
    // This call brings the restart about, and the short wait lets it happen. The bare scene is
    // then registered while the logo is still on show, before the first scene is due.
    native().cpp_cleanUpRes();
    player.wait(0.1);
    addBareScene();
    EXPECT_TRUE(player.sees("partner_logo"));
    player.awaitStart().expectScene("BareScene");
    EXPECT_EQ(profile().getMusicVol(), 35);
    // The flag was set on the application object, not in the profile, so it must be back at its
    // default while the volume of 35 remains.
    EXPECT_FALSE(app().is_guest);
}

TEST_F(Journey, VolumesAndTheControlLayoutSurviveARestart) {
    player.awaitStart();
    Router::openPopup(SettingArgs{});
    // Equal drags in opposite directions must end at 0.3 and 0.7 below, so two volumes stored
    // under each other's place would be noticed.
    player.drag("slider_music", {-66, 0}).drag("slider_effect", {66, 0}).tap("btn_oper");
    const auto standard = player.wait(1).find("attack")->worldBox();
    player.drag("attack", {-200, 0}).drag("slider_scale", {-250, 0});
    const auto chosen = player.find("attack")->worldBox();
    // Without a real change, the comparison after the restart would pass even if nothing had been
    // saved.
    ASSERT_NE(chosen, standard);
    player.tap("back_btn").expectGone("operate");

    restartClient();
    player.awaitStart();
    EXPECT_NEAR(audio().musicVolume(), 0.3, 1e-9);
    EXPECT_NEAR(audio().effectsVolume(), 0.7, 1e-9);
    Router::openPopup(SettingArgs{});
    const auto restored = player.tap("btn_oper").wait(1).find("attack")->worldBox();
    EXPECT_NEAR(restored.center().x, chosen.center().x, 0.01);
    EXPECT_NEAR(restored.width, chosen.width, 0.01);
}

TEST_F(AndroidFrameJourney, TheHostsFactsSetTheSwitchesAndTheHostEndsTheProcess) {
    // The host's answers are set up before start-up runs, because the switches checked below have
    // taken their values by the time it ends.
    host().returns("getMainChannelFromApplication", "000020");
    host().returns("getUseAnalytics", "true");
    host().returns("getSoundFormat", ".ogg");
    player.awaitStart();
    EXPECT_FALSE(config().game.VOICE_CHAT);
    EXPECT_TRUE(DataAnswers().CppGetUseAnalyticsStatus());
    EXPECT_EQ(DataAnswers().CppGetSoundFormat(), ".ogg");
    ExitServices::exitGame();
    EXPECT_EQ(host().calls("onKillProcessOrExit").size(), 1);
}

}  // namespace
}  // namespace korvane
