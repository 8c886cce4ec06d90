/*
 * Plays the settings pop-up and the battle control editor through drags and taps, then reads the
 * result from the audio, the native setup, the profile and the storage. Volumes travel through the
 * profile, and the control layout through one JSON text under its own storage key. What a pop-up
 * is to find, be it a stored text, a platform or an SDK adapter, is set before the router opens
 * it.
 */
#include "app/face/MyApp.h"
#include "app/global/profile/GameProfile.h"
#include "app/helper/links/SettingArgs.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/module/setting/ControlLayout.h"
#include "app/module/setting/Install.h"
#include "app/system/Screens.h"
#include "app/system/sdk/SdkAdapter.h"
#include "engine/widget/Slider.h"
#include "tests/support/kit/KitTest.h"

namespace korvane {
namespace {

/// A layout from before the skill buttons.
constexpr std::string_view kOldLayout =
    R"({"attack_position":[{"x":500.5,"y":70}],"common":[{"opacity":51,"scale":91.5}],)"
    R"("grenades_position":[{"x":760,"y":190}],"jump_position":[{"x":836,"y":67}],)"
    R"("normal_position":[{"x":650,"y":190}],"rocker_position":[{"x":105,"y":105}],)"
    R"("zorium_position":[{"x":890,"y":190}]})";

// Swaps the first occurrence of part. The part has to stand in the layout, since a failed find
// gives npos and replace then throws std::out_of_range.
std::string oldLayoutWith(std::string_view part, std::string_view replacement) {
    return std::string(kOldLayout).replace(kOldLayout.find(part), part.size(), replacement);
}

struct Setting : support::KitTest {
    Setting() { installSetting(screens()); }

    // The text goes into the storage before the pop-up opens, so the editor loads its controls
    // from it.
    Ref<Node> openEditor(std::string_view stored) {
        runtime.storage.set(ControlLayout::kStorageKey, std::string(stored));
        return Router::openPopup(OperateSettingArgs{});
    }
    double percent(std::string_view slider) { return player.find<Slider>(slider)->percent(); }
    // Green marks a control that stands free, red one that overlaps another.
    Color frameOf(const std::string& control) { return player.find(control)->child("frame")->color(); }
};

TEST_F(Setting, MusicStopsAtVolumeZeroAndComesBackAboveIt) {
    // The music has to be playing before the slider moves, or the silence at zero would prove
    // nothing.
    helper::music::applyProfile(application.profile());
    helper::music::playCityMusic();
    Router::openPopup(SettingArgs{});
    player.drag("slider_music", {-200, 0}).drag("slider_effect", {-200, 0});
    EXPECT_FALSE(audio().musicPlaying());
    EXPECT_FALSE(application.profile().getMusicOn());
    EXPECT_FALSE(helper::music::state().SOUND_ON);
    // This tap alone lifts the volume from zero to a half, and the music that zero had stopped
    // plays again.
    player.tap("slider_music");
    EXPECT_TRUE(audio().musicPlaying());
    EXPECT_EQ(audio().musicVolume(), 0.5);
}

TEST_F(Setting, VolumesAndControlsComeBackFromTheDisk) {
    Router::openPopup(SettingArgs{});
    player.drag("slider_music", {-66, 0}).drag("slider_effect", {66, 0}).tap("btn_oper").drag("attack", {-200, 0});
    player.drag("slider_scale", {-250, 0}).tap("back_btn").expectGone("operate");

    // A fresh Storage over the same file drops what was held in memory, and volumes of 1 differ
    // from the saved ones, so the values checked below can come only from the disk.
    runtime.storage = Storage(folder.path() / "storage.json");
    audio().musicVolume(1).effectsVolume(1);
    helper::music::applyProfile(application.profile());
    EXPECT_NEAR(audio().musicVolume(), 0.3, 1e-9);
    EXPECT_NEAR(audio().effectsVolume(), 0.7, 1e-9);
    Router::openPopup(SettingArgs{});
    EXPECT_EQ(percent("slider_music"), 30);
    player.tap("btn_oper");
    // The default centre of the attack button is 634 + 64 = 698, and the drag took 200 off it. A
    // scale of 0.75 is the low end of the scale slider.
    EXPECT_NEAR(player.find("attack")->px(), 498, 1e-6);
    EXPECT_EQ(player.find("attack")->scale(), 0.75);
}

TEST_F(Setting, TheGamepadAssistantIsForIosAlone) {
    // The profile says yes here, yet the native side stays off: the platform decides before the
    // player's choice does.
    application.profile().setXiaojiZhushouOn(true);
    Router::openPopup(SettingArgs{});
    player.expectGone("xiaojiPanel").expectGone("btn_my").tap("btn_close");
    EXPECT_FALSE(native.setup().gamepad_assistant);

    config.platform = Platform::Ios;
    Router::openPopup(SettingArgs{});
    EXPECT_TRUE(native.setup().gamepad_assistant);
    // Dragging the switch to its off side has to reach both the native setup and the profile; with
    // one of them left on, the choice would be lost or have no effect.
    player.wait(1).drag("slider_xiaoji/btn", {-60, 0});
    EXPECT_FALSE(native.setup().gamepad_assistant);
    EXPECT_FALSE(application.profile().getXiaojiZhushouOn());
}

TEST_F(Setting, AnOldLayoutLoadsAndIsSavedWithTheSkillButtons) {
    openEditor(kOldLayout);
    // The slider spans scales of 75 to 125 percent, so the stored 91.5 stands at (91.5 - 75) / 50
    // = 33 percent.
    EXPECT_EQ(percent("slider_scale"), 33);
    EXPECT_EQ(player.find("attack")->opacity(), 51);
    // The shared opacity of 51 reaches the attack button but not the rocker, which stays fully
    // opaque.
    EXPECT_EQ(player.find("rocker")->opacity(), 255);
    // The old text has no skill buttons, so this one keeps its own scale of 1 instead of the
    // shared 0.915.
    EXPECT_EQ(player.find("skill1")->scale(), 1);
    player.tap("back_btn").expectText("Controls saved");
    // Saving adds the two skill buttons at their default places and writes the numbers as
    // decimals. The scale is still exactly 91.5, so it did not pass through a rounding on its way.
    EXPECT_EQ(runtime.storage.get<std::string>("control_position"),
              R"({"attack_position":[{"x":500.5,"y":70.0}],"common":[{"opacity":51.0,"scale":91.5}],)"
              R"("grenades_position":[{"x":760.0,"y":190.0}],"jump_position":[{"x":836.0,"y":67.0}],)"
              R"("normal_position":[{"x":650.0,"y":190.0}],"rocker_position":[{"x":105.0,"y":105.0}],)"
              R"("skill1":[{"x":65.0,"y":485.0}],"skill2":[{"x":65.0,"y":385.0}],)"
              R"("zorium_position":[{"x":890.0,"y":190.0}]})");
}

TEST_F(Setting, ADamagedLayoutFallsBackToTheDefault) {
    // The texts are in turn cut short, not an object, null, without one control, with a string for
    // a number, with a huge coordinate, with a scale of zero, with a negative opacity, with an
    // empty position list, and with a number where the skill button's list belongs.
    for (const auto& text : {std::string(kOldLayout.substr(0, 90)), std::string("[]"), std::string("null"),
                             oldLayoutWith("jump_position", "jump"), oldLayoutWith("890", "\"890\""),
                             oldLayoutWith("890", "1e300"), oldLayoutWith("91.5", "0"), oldLayoutWith("51", "-1"),
                             oldLayoutWith(R"([{"x":836,"y":67}])", "[]"), oldLayoutWith("{", R"({"skill1":7,)")}) {
        const auto editor = openEditor(text);
        // One bad part discards the whole text: the attack button does not take its readable
        // stored x of 500.5, and the scale slider stands in the middle instead of at 33.
        EXPECT_EQ(player.find("attack")->worldBox(), Rect(634, 3, 128, 128)) << text;
        EXPECT_EQ(percent("slider_scale"), 50) << text;
        // The editor goes before the next round, so that the lookups by name meet the new one
        // alone.
        editor->removeFromParent();
    }
}

TEST_F(Setting, ControlsStayInBoundsAndWarnOfOverlaps) {
    const auto expectAllGreen = [&] {
        for (const auto& control : kBattleControls)
            EXPECT_EQ(frameOf(std::string(control.name)), COLOR_GREEN) << control.name;
    };
    openEditor("");
    // No frame is red at the start, so the red ones below come from the drag.
    expectAllGreen();
    player.drag("gun", {60, 0});
    // An overlap marks both partners, the control that was moved and the one it was moved onto.
    EXPECT_EQ(frameOf("gun"), COLOR_RED);
    EXPECT_EQ(frameOf("grenade"), COLOR_RED);
    player.drag("gun", {-150, 420}).drag("rocker", {-100, -100}).drag("jump", {120, -60});
    EXPECT_EQ(frameOf("gun"), COLOR_GREEN);
    // Dragged up by 420 from a top edge of 240, the gun would end far beyond 535 if the editor did
    // not hold it back.
    EXPECT_THAT(player.find("gun")->worldBox().top(), testing::AllOf(testing::Gt(485), testing::Le(535)));
    EXPECT_GE(player.find("rocker")->worldBox().x, -50);
    EXPECT_LE(player.find("jump")->worldBox().right(), 960);
    EXPECT_GE(player.find("jump")->worldBox().y, -50);

    // Both drags overshoot on purpose to reach the sliders' ends. The lowest opacity is 25 and not
    // 0, so a control stays visible.
    player.drag("slider_alpha", {-250, 0}).drag("slider_scale", {250, 0});
    EXPECT_EQ(player.find("gun")->opacity(), 25);
    EXPECT_EQ(player.find("gun")->scale(), 1.25);
    player.tap("reset_btn");
    EXPECT_EQ(player.find("gun")->worldBox(), Rect(600, 140, 100, 100));
    EXPECT_EQ(percent("slider_alpha"), 100);
    expectAllGreen();
    player.tapAt({400, 300}).expectGone("operate");
    // Closing by a tap beside the controls saves nothing, even after a reset: the storage still
    // holds what openEditor put there.
    EXPECT_EQ(runtime.storage.get<std::string>("control_position"), "");
}

// An adapter that offers a user centre and counts the visits to it, which lets the iOS picture
// show btn_my and the test see that its tap arrived.
struct KitWithUserCenter : SdkAdapter {
    void setSdkPlatform() override {}
    bool userCenter() override { return true; }
    void userCenterEnter() override { ++visits; }
    int visits = 0;
};

using SettingPictures = support::BilingualKitTest;

TEST_P(SettingPictures, BothPopUps) {
    installSetting(screens());
    scene->add<Sprite>("ui/asset/loading1.jpg")->pos(480, 320);
    application.profile().setMusicVol(60);
    Router::openPopup(SettingArgs{});
    snapshot("setting");
    player.tap("btn_close");

    // The service slot owns the adapter, and kit is a reference to that slot, so it stays usable
    // after the move. It has to be in place before the pop-up opens.
    const auto& kit = stage.service<std::unique_ptr<SdkAdapter>>() = std::make_unique<KitWithUserCenter>();
    config.platform = Platform::Ios;
    Router::openPopup(SettingArgs{});
    snapshot("setting-ios");
    player.tap("btn_my").tap("btn_oper").expectGone("SettingLayer");
    EXPECT_EQ(dynamic_cast<KitWithUserCenter&>(*kit).visits, 1);
    snapshot("setting-controls");
}

INSTANTIATE_TEST_SUITE_P(, SettingPictures, support::kBothLanguages, support::languageName);

}  // namespace
}  // namespace korvane
