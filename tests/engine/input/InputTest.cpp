/*
 * Stacks buttons on one screen point, taps it and compares which handlers ran. Each button notes
 * its name in a shared list when a touch ends on it, and click() empties that list after a tap and
 * a frame, so an expectation sees everything noted since the previous one. Later tests let a
 * handler remove nodes or throw in the middle of a touch.
 */
#include "engine/input/Input.h"
#include "engine/widget/Widget.h"
#include "tests/support/stage/StageTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kSpot{100, 100};

class InputTest : public support::StageTest {
protected:
    Ref<Widget> button(
        const std::string& name, Ref<Node> parent, std::function<void()> effect = [] {}) {
        const auto widget = parent->add<Widget>();
        widget->size(50, 50).pos(parent->toLocal(kSpot));
        widget->onTouch([this, name, effect](const TouchEvent& event) {
            if (event.phase != TouchPhase::Ended) return;
            effect();
            // Using the sender after the effect requires it to outlive its own removal. The name
            // is noted last, so an effect that throws leaves no click.
            event.sender->show();
            clicks.push_back(name);
        });
        return widget;
    }
    std::vector<std::string> click() {
        tap(kSpot);
        frame();
        return std::exchange(clicks, {});
    }

    std::vector<std::string> clicks;
};

TEST_F(InputTest, TheFrontmostWidgetTakesATouch) {
    const auto first = button("first", scene);
    const auto second = button("second", scene);
    EXPECT_THAT(click(), ElementsAre("second"));
    // Setting an order anew puts a node in front of siblings of equal order.
    first->zOrder(0);
    EXPECT_THAT(click(), ElementsAre("first"));
    first->swallows(false);
    EXPECT_THAT(click(), ElementsAre("first", "second"));
    first->hide();
    const auto behind = button("behind", second);
    behind->zOrder(-1);
    EXPECT_THAT(click(), ElementsAre("second"));
    behind->globalZOrder(1);
    EXPECT_THAT(click(), ElementsAre("behind"));
    stage.overlay(make<Layer>());
    button("overlay", stage.overlay());
    EXPECT_THAT(click(), ElementsAre("overlay"));
}

TEST_F(InputTest, AReleaseOutsideOrAClippedPartIsNoClick) {
    const auto window = scene->add<Node>();
    button("button", window);
    stage.input.press(kSpot);
    stage.input.release({300, 300});
    // The window ends at 90, so the tap at x = 100 falls on a part of the button that is cut off.
    // The one click() below also covers the release at 300, 300.
    window->size(90, 200).clips(true);
    EXPECT_THAT(click(), IsEmpty());
}

TEST_F(InputTest, AHandlerMayRemoveItsNodeItsParentOrTheScene) {
    Ref<Node> doomed;
    const auto remove = [&] { doomed->removeFromParent(); };
    doomed = button("own", scene, remove);
    EXPECT_THAT(click(), ElementsAre("own"));
    doomed = scene->add<Node>();
    button("parent", doomed, remove);
    EXPECT_THAT(click(), ElementsAre("parent"));
    button("scene", scene, [&] { stage.replaceScene(make<Layer>()); });
    EXPECT_THAT(click(), ElementsAre("scene"));
    // A Ref reads as false once its node is gone, even while the variable still exists.
    EXPECT_FALSE(doomed || scene);
}

TEST_F(InputTest, AThrowingHandlerIsReportedAndTheNextTouchWorks) {
    button("below", scene);
    const auto broken = button("broken", scene, [] { fail("bad row"); });
    EXPECT_THAT(click(), IsEmpty());
    EXPECT_THAT(errors.take(), ElementsAre("bad row"));
    broken->hide();
    EXPECT_THAT(click(), ElementsAre("below"));
}

}  // namespace
}  // namespace engine
