/*
 * Checks the frame that screens stand in: clicks and their guard times, layouts and their texts,
 * pop-ups, scene changes, music and the stored profile. Tests register a screen under its argument
 * type and open it through Router, which hands the arguments to the screen. Scene changes and
 * closings take effect with a frame, so frame() or wait() comes before the result is read. Timing
 * tests tap kSpot, where button() places a widget that counts its clicks.
 */
#include "app/config/Config.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/PopupLayer.h"
#include "app/face/Profile.h"
#include "app/face/Router.h"
#include "app/global/profile/GameProfile.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/system/Screens.h"
#include "engine/base/Digest.h"
#include "engine/widget/Button.h"
#include "tests/support/kit/KitTest.h"

namespace korvane {
namespace {

using testing::ElementsAre;

constexpr Vec2 kSpot{100, 100};

// The default number shows which way a screen was opened: entered by name it gets default
// arguments and so the tag 7, otherwise the number the test passes.
struct NoteArgs {
    static constexpr auto kScreen = "Note";
    int number = 7;
};

struct Note : PopupLayer {
    explicit Note(NoteArgs args) : PopupLayer({.closable = true}) { tag(args.number); }
};

/// Kinds of pop-up that stand under and over the others.
struct UnderArgs {
    static constexpr auto kScreen = "Under";
    static constexpr int kLevelZ = 999;
};
struct OverArgs {
    static constexpr auto kScreen = "Over";
    static constexpr int kLevelZ = 999999;
};
// One body for both kinds, so they differ in the kLevelZ of their arguments alone.
template <class Args>
struct Leveled : PopupLayer {
    explicit Leveled(Args) : PopupLayer(PopupOptions{}) {}
};

class FrameTest : public support::KitTest {
protected:
    Ref<Widget> button(ClickOptions options = {}) {
        const auto widget = scene->add<Widget>();
        widget
            ->onTouch(ClickServices::commClickHandler(
                widget, [this] { ++clicks; }, options))
            .size(50, 50)
            .pos(kSpot);
        return widget;
    }

    int clicks = 0;
};

TEST_F(FrameTest, ASecondTapWithinTheGuardIsNoClickAndTheBounceReturnsToTheFirstScale) {
    const auto widget = button({.click_sound = "listscroll"});
    // The negative scale is a mirrored widget. The bounce has to bring back the sign as well as
    // the size, even when a further tap comes while it runs.
    widget->scale(-0.8, 0.8);
    // The taps fall at 0, 0.2 and 0.35 s, and two of the three count. The last pause lets the
    // bounce finish before the scale is read.
    for (const double pause : {0.2, 0.15, 1.0}) {
        tap(kSpot);
        wait(pause);
    }
    EXPECT_EQ(clicks, 2);
    EXPECT_THAT(audio().history(), ElementsAre("music/listscroll.mp3", "music/listscroll.mp3"));
    EXPECT_DOUBLE_EQ(widget->scaleX(), -0.8);
    EXPECT_DOUBLE_EQ(widget->scaleY(), 0.8);
}

TEST_F(FrameTest, ALayoutTranslatesOnlyItsTextsBeyondDigitsAndLatinLetters) {
    folder.write("Probe.xml", R"(<Layout>
  <Button name="btn_level" style="primary" pos="480,320" text="VIP 10"/>
  <Text name="label_cancel" style="body" pos="240,160" text="取消"/>
  <Text name="label_max" style="body" pos="240,100" text="最大"/>
</Layout>)");
    // The table is keyed by the MD5 of the original text. "VIP 10" has an entry and must still
    // stay as it is, because it holds nothing but Latin letters and digits; "最大" has no entry and
    // keeps its own text.
    folder.write("lang/en/ui_lang.json",
                 fmt::format(R"({{"{}": "Level ten", "{}": "Nope"}})", md5Hex("VIP 10"), md5Hex("取消")));
    // The folder must be in the search path before the table is built from those files.
    runtime.files.prepend(folder.path());
    config.texts = TextTable(runtime.files, "en");

    const auto placed = Layouts::loadJson("Probe.csb");
    EXPECT_EQ(placed->name(), "_probe.csb_");
    EXPECT_EQ(placed->child<Button>("btn_level")->title(), "VIP 10");
    EXPECT_EQ(placed->child<Text>("label_cancel")->text(), "Nope");
    EXPECT_EQ(placed->child<Text>("label_max")->text(), "最大");
}

TEST_F(FrameTest, APopupShieldsTheSceneAndClosesOnlyAfterItsGuardTime) {
    button();
    screens().add<Note, NoteArgs>();
    const auto note = Router::openPopup(NoteArgs{.number = 3});
    EXPECT_EQ(note->tag(), 3);
    wait(0.5);
    // This tap, 0.5 s after opening, comes too early to close the pop-up; the one at 0.9 s closes
    // it. The const handle note turns false by itself once the pop-up is gone.
    tap(kSpot);
    wait(0.4);
    EXPECT_TRUE(note);
    tap(kSpot);
    frame();
    EXPECT_FALSE(note);

    // Without its mask's reaction the pop-up stays open when tapped, but it still keeps the tap
    // from the button, so clicks is 0 for the whole test.
    Router::openPopup(NoteArgs{}).as<PopupLayer>()->disableMask();
    wait(1);
    tap(kSpot);
    EXPECT_TRUE(scene->child("Note"));
    EXPECT_EQ(clicks, 0);
}

TEST_F(FrameTest, ThePopupThatATapClosedKeepsTheRestOfTheDoubleTapFromTheSceneBeneath) {
    button();
    struct Case {
        const char* what;
        /// From the tap that closes the pop-up to its closing, and from there to the next tap.
        double closing;
        double next;
        int clicks;
    };
    // The guard runs from the closing tap, not from the closing. In the first case the next tap
    // comes after 0.02 + 0.1 = 0.12 s and is swallowed, in the second after 0.32 s and counts. In
    // the third it follows the closing at once, but 1 s after the last tap, and counts too.
    const Case cases[]{
        {"the second half of a double tap", 0.02, 0.1, 0},
        {"a tap after the double tap", 0.02, 0.3, 1},
        {"a pop-up that closes long after the last tap", 1, 0, 1},
    };
    // The last field is bound as expected, since clicks is the fixture's counter.
    for (const auto& [what, closing, next, expected] : cases) {
        SCOPED_TRACE(what);
        clicks = 0;
        // Lets the guard of the previous case run out, so the cases do not affect each other.
        wait(1);
        const auto note = make<PopupLayer>();
        scene->addChild(note, kPopupZ);
        wait(1);
        // On its mask, which does not close it: the pop-up is closed by what the tap started.
        tap({900, 600});
        wait(closing);
        note->removeFromParent();
        wait(next);
        tap(kSpot);
        EXPECT_EQ(clicks, expected);
    }
    wait(1);
    EXPECT_FALSE(scene->child("_close_guard_"));
}

TEST_F(FrameTest, AKindOfPopupThatNamesItsLevelStandsThereWhateverWasOpenedBefore) {
    screens().add<Note, NoteArgs>();
    screens().add<Leveled<UnderArgs>, UnderArgs>();
    screens().add<Leveled<OverArgs>, OverArgs>();
    // Opened in the reverse of their levels, so stacking by order of opening would fail. NoteArgs
    // names no level and gets kPopupZ.
    const auto over = Router::openPopup(OverArgs{});
    const auto note = Router::openPopup(NoteArgs{});
    const auto under = Router::openPopup(UnderArgs{});
    frame();
    EXPECT_EQ(under->zOrder(), UnderArgs::kLevelZ);
    EXPECT_EQ(note->zOrder(), kPopupZ);
    EXPECT_EQ(over->zOrder(), OverArgs::kLevelZ);
    for (const auto& popup : {under, note, over}) EXPECT_EQ(popup->parent(), stage.scene());
}

TEST_F(FrameTest, AScreenIsEnteredByNameOnlyWhenItIsRegistered) {
    EXPECT_FALSE(Router::enterScene("Note"));
    frame();
    EXPECT_EQ(stage.scene(), scene);
    // Taking the error here both checks that the failed entry was logged once and empties the
    // record.
    EXPECT_EQ(errors.take().size(), 1u);

    screens().add<Note, NoteArgs>();
    EXPECT_TRUE(Router::enterScene("Note"));
    frame();
    EXPECT_EQ(stage.scene()->tag(), 7);
    EXPECT_EQ(Router::getCurScene().name, "Note");
}

TEST_F(FrameTest, APopupOpenedRightAfterEnteringASceneComesWithThatScene) {
    screens().add<Note, NoteArgs>();
    ASSERT_TRUE(Router::enterScene(NoteArgs{.number = 1}));
    // No frame has run since enterScene(), so the old scene is still on stage. The pop-up must
    // wait for the new scene instead of being lost with the old one.
    const auto popup = Router::openPopup(NoteArgs{.number = 2});
    frame();
    ASSERT_EQ(stage.scene()->tag(), 1);
    EXPECT_EQ(popup->parent(), stage.scene());
}

TEST_F(FrameTest, MusicThatIsOffIsRemembered) {
    profile().setMusicOn(false);
    helper::music::applyProfile(profile());
    helper::music::playCityMusic();
    EXPECT_THAT(audio().history(), testing::IsEmpty());

    helper::music::state().MUSIC_ON = true;
    // playCityMusic() made no sound, but it did record its track in last_music, which is what
    // plays once music is on.
    helper::music::playMusic(helper::music::state().last_music, true);
    EXPECT_THAT(audio().history(), ElementsAre("music/bgm-city.mp3"));
}

TEST_F(FrameTest, TheProfileKeepsEachZoneOnceForEachAccount) {
    auto& zones = profile();
    // Entries are split at semicolons and fields at commas. "007" reads as zone 7, so adding zone
    // 7 for "a" replaces "Old"; "broken" is skipped. With zone 9 put in front, "a" has two entries
    // and "b" one: 3 in total.
    runtime.storage.set("zone-list", "a,007,Old,1;broken;b,7,Seven,1");
    zones.addLoginZone("a", {7, "Seven", 2});
    zones.addLoginZone("a", {9, "Nine", 1});
    EXPECT_THAT(zones.getLoginZoneList("a"), ElementsAre(LoginZone{9, "Nine", 1}, LoginZone{7, "Seven", 2}));
    EXPECT_EQ(zones.getLoginZoneList().size(), 3u);

    // The web service's names replace the stored ones in every account's list, which keeps its order.
    zones.renameLoginZones({{7, "Sieben", 3}, {8, "Acht", 1}});
    EXPECT_THAT(zones.getLoginZoneList("a"), ElementsAre(LoginZone{9, "Nine", 1}, LoginZone{7, "Sieben", 3}));
    EXPECT_THAT(zones.getLoginZoneList("b"), ElementsAre(LoginZone{7, "Sieben", 3}));

    // Any name comes back as it went in, and once for each account and zone, beside entries stored before.
    for (const auto& name : {"a,b;c|_", "100%", "%2C;", ","}) {
        zones.addLoginZone(name, {5, "Frost, Keep;", 1});
        zones.addLoginZone(name, {5, "Frost, Keep;", 1});
        EXPECT_THAT(zones.getLoginZoneList(name), ElementsAre(LoginZone{5, "Frost, Keep;", 1})) << name;
    }
    EXPECT_THAT(zones.getLoginZoneList("a"), ElementsAre(LoginZone{9, "Nine", 1}, LoginZone{7, "Sieben", 3}));
    EXPECT_EQ(zones.getLoginZoneList().size(), 7u);

    // A bare number is appended to the application's version, so "123" is sent as
    // "20171121.001.123"; "2.1" goes out unchanged.
    for (const auto& [stored, sent] : {std::pair{"", "20171121.001.0"}, {"123", "20171121.001.123"}, {"2.1", "2.1"}}) {
        zones.setUpdateVersion(stored);
        EXPECT_EQ(zones.getUpdateVersion(true), sent);
    }
}

}  // namespace
}  // namespace korvane
