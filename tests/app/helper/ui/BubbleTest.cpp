/*
 * Checks where bubbles open, how large they get and when they close, by sending touches to a scene
 * and reading back the boxes of its nodes. Two tests call pop::showBubble directly; the third
 * binds content to a widget and goes through press, move and release. The last test runs once per
 * language and puts bubbles, buttons and texts into one snapshot.
 */
#include "app/helper/ui/Bubble.h"
#include "app/helper/ui/Shortcuts.h"
#include "tests/support/kit/KitTest.h"

namespace korvane::helper {
namespace {

// A bubble adds 20 to the width and 30 to the height of its content, so the node is made smaller
// by that much and the box comes out at exactly the given size.
BubbleContent boxOf(Size size, bool modal = false) {
    return {.build = [=]() -> Ref<Node> { return make<Node>()->size(size.width - 20, size.height - 30); },
            .modal = modal};
}

using BubbleTest = support::KitTest;

TEST_F(BubbleTest, TheBoxOpensAwayFromTheFingerAndStaysOnTheScreen) {
    struct Case {
        Vec2 finger;
        Rect box;
        double arrow;
    };
    // A box of 200 by 100 keeps 50 from the finger on both axes: at 800 across it ends at 750. The
    // wide box for a finger at 460 would reach 460 + 50 + 560 = 1070, so it is pushed back to end
    // at 960.
    for (const auto& [finger, box, arrow] : {
             Case{{100, 100}, {150, 150, 200, 100}, 0},
             Case{{800, 400}, {550, 450, 200, 100}, 0},
             Case{{800, 600}, {550, 450, 200, 100}, 0},
             Case{{460, 100}, {400, 160, 560, 100}, -45},
             Case{{400, 100}, {375, 160, 560, 100}, -45},
             Case{{500, 100}, {0, 160, 560, 100}, 45},
             Case{{100, 300}, {160, 240, 200, 400}, 45},
             Case{{100, 340}, {160, 0, 200, 400}, -45},
         }) {
        const auto root = pop::showBubble(finger, boxOf(box.size()));
        wait(0.3);
        EXPECT_EQ(root->child("box")->worldBox(), box) << finger.x << "," << finger.y;
        EXPECT_EQ(root->child("arrow")->rotation(), arrow) << finger.x << "," << finger.y;
    }
    // Eight bubbles were shown and none was hidden, so a new one must replace the one before it.
    EXPECT_EQ(scene->children().size(), 1);
}

TEST_F(BubbleTest, ABoxIsAsWideAsItIsToldAndAsHighAsWhatItHolds) {
    const std::string tip = "<g>Rifle<|><w>A long description that takes several lines at this width";
    struct Case {
        BubbleContent content;
        double width;
    };
    // Text gets a width of 250 unless told otherwise; a built node brings its own, here 465 + 20 =
    // 485.
    for (const auto& [content, width] : {
             Case{{tip}, 250},
             Case{{.text = tip, .width = 360}, 360},
             Case{{.text = tip, .width = 200}, 200},
             Case{boxOf({485, 430}), 485},
         }) {
        SCOPED_TRACE(width);
        const auto root = pop::showBubble({100, 100}, content);
        const auto box = root->child("box");
        EXPECT_EQ(box->size(), Size(width, box->children().front()->size().height + 30));
    }
}

TEST_F(BubbleTest, APlainBubbleFollowsThePressAndAModalOneWaitsForItsMask) {
    const auto widget = bubble(scene->add<Widget>()->size(50, 50).pos(100, 100), {"tip"});
    stage.input.press({100, 100});
    stage.input.move({110, 95});
    // A plain bubble keeps 30 from the finger on both axes: 110 and 95 give 140 and 125.
    EXPECT_EQ(scene->child("bubble")->pos(), Vec2(140, 125));
    stage.input.release({300, 95});
    EXPECT_FALSE(scene->child("bubble"));

    bubble(widget, boxOf({300, 200}, true));
    tap({100, 100});
    const auto own = tip::showBubble(widget, {100, 100}, "above");
    EXPECT_EQ(scene->children().back(), own);
    // Takes away the tip's own bubble; the modal one beneath must survive until a tap outside it.
    tip::hideBubble(widget);
    EXPECT_TRUE(scene->child("bubble/mask"));
    tap({900, 600});
    EXPECT_FALSE(scene->child("bubble"));

    // Binding without content takes the earlier bubble off the widget.
    bubble(widget);
    stage.input.press({100, 100});
    EXPECT_FALSE(scene->child("bubble"));
}

using BubblePicture = support::BilingualKitTest;
INSTANTIATE_TEST_SUITE_P(, BubblePicture, support::kBothLanguages, support::languageName);

TEST_P(BubblePicture, BubblesAndShortcuts) {
    scene->add<Sprite>("ui/asset/comm_full_bg.jpg")->pos(screenSize().center());
    const auto text = fmt::format("<#>{}<|> <|><w>{}", LANG("PHY_ATK"), LANG("MODULE_NOT_OPEN"));
    for (const Vec2 finger : {Vec2(60, 50), Vec2(900, 600), Vec2(60, 600)}) {
        tip::showBubble(scene->add<Sprite>("#ui/public/coin_small.png")->pos(finger), finger, text);
    }
    pop::showBubble({520, 240}, {.text = text, .width = 520});
    for (const bool grey : {false, true}) {
        const auto button = scene->add<Button>("ui/public/btn_primary.png");
        button->titleStyle({.size = 24, .outline = Outline{COLOR_STROKE, 2}});
        gray(stroke(button->title(LANG("MAX_HP")).pos(800, grey ? 220 : 300)), grey);
    }
    underline(stroke(scene->add<Text>(LANG("ENG_DEF"))->pos(800, 140)));
    snapshot("bubbles");
}

}  // namespace
}  // namespace korvane::helper
