/*
 * Checks the small helpers that grey out buttons, stroke their titles and turn a file name into a
 * full path.
 */
#include "app/face/Profile.h"
#include "app/global/profile/GameProfile.h"
#include "app/helper/ui/FileHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "tests/support/kit/KitTest.h"

namespace korvane {
namespace {

using ShortcutsTest = support::KitTest;

TEST_F(ShortcutsTest, GreyingTwiceStillRestoresTheTitleColour) {
    const auto button = make<Button>();
    button->titleColor(COLOR_RED);
    // The second greying meets a title that is grey already and must not take that grey for the
    // colour to restore later.
    gray(gray(button), true, {.touch = false});
    EXPECT_TRUE(button->greyFilter() && !button->touchable());
    EXPECT_EQ(button->titleColor(), COLOR_GRAY_BROWN);
    gray(button, false, {.touch = true});
    EXPECT_TRUE(!button->greyFilter() && button->touchable());
    EXPECT_EQ(button->titleColor(), COLOR_RED);
    EXPECT_FALSE(gray(make<Text>())->greyFilter());
}

TEST_F(ShortcutsTest, StrokeSpacesOutOnlyATitleOfTwoWideCharacters) {
    for (const auto& [title, shown] : {std::pair("确定", "确  定"), {"OK", "OK"}, {"去充值", "去充值"}}) {
        const auto panel = make<Node>();
        const auto button = panel->add<Button>();
        button->title(title).name("btn");
        // "gone" names no child and is passed over. "btn" comes twice, so a title that was spaced
        // out once must not be spaced again.
        childStroke(panel, "gone, btn, btn");
        EXPECT_EQ(button->title(), shown);
        EXPECT_EQ(button->titleStyle().shadow, Shadow{COLOR_STROKE});
    }
}

TEST_F(ShortcutsTest, AnAndroidReleaseReadsFromTheRootThatWasFirstUsed) {
    EXPECT_EQ(FULL_PATH("settings.json"), resourceFolder() / "settings.json");
    config.platform = Platform::Android;
    config.game.ANDROID_RELEASE = true;
    EXPECT_EQ(FULL_PATH("settings.json"), "settings.json");
    helper::file::state().IS_APK_RELEASED = true;
    // The first root used is kept: setting "/second/" later leaves the path under "/first/".
    for (const auto* root : {"/first/", "/second/"}) {
        profile().setResourcePath(root);
        EXPECT_EQ(FULL_PATH("a.png"), "/first/a.png");
    }
}

}  // namespace
}  // namespace korvane
