/*
 * Drives small widgets with simulated touches and passing time, then checks the callbacks they
 * make, their state and their positions. The long-press tests share a fixture that records each
 * step and counts stops, while the others build their widget inside the test. Time moves on
 * through the wait and hold calls, so the order of touches, waits and checks is part of what is
 * tested.
 */
#include "app/component/BubbleButton.h"
#include "app/component/EditBox.h"
#include "app/component/IconText.h"
#include "app/component/JumpText.h"
#include "app/component/LongToucher.h"
#include "app/component/SlideSwitch.h"
#include "tests/support/kit/KitTest.h"

namespace korvane {
namespace {

struct LongToucherTest : support::KitTest {
    LongToucherTest() { button->onTouch(handler(&toucher, &LongToucher::listen)).name("plus").pos(200, 200); }

    std::vector<double> steps;
    // The step callback asks for more while fewer steps than this are recorded. With 2, the first
    // step returns true (1 < 2) and the second false (2 < 2).
    std::size_t most_steps = 100;
    int stops = 0;
    LongToucher toucher{[this](Ref<Widget>, double held_ms) {
                            steps.push_back(held_ms);
                            return steps.size() < most_steps;
                        },
                        {.interval = 0.2, .stop_callback = [this](Ref<Widget>) { ++stops; }}};
    Ref<Button> button = scene->add<Button>("ui/public/btn_add.png");
};

TEST_F(LongToucherTest, ATapIsOneStepACancelledTouchNoneAndAHoldRepeats) {
    player.tap("plus");
    EXPECT_EQ(steps, std::vector{0.0});
    steps.clear();
    // Releasing far from the button cancels the touch, so no step is recorded.
    stage.input.press(button->pos());
    stage.input.release({600, 600});
    EXPECT_TRUE(steps.empty());

    // The extra second after the release shows that the count stays at three. The single stop
    // belongs to this hold; the tap and the cancelled touch added none.
    player.hold("plus", 1).wait(1);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_NEAR(steps.back(), 600, 20);
    EXPECT_EQ(stops, 1);
}

TEST_F(LongToucherTest, RepeatsEndWhenAStepSaysSoOrTheButtonGoes) {
    most_steps = 2;
    player.hold("plus", 2);
    EXPECT_EQ(steps.size(), 2u);
    EXPECT_EQ(stops, 2);

    // steps still holds two entries, so with the old limit the next step would end the repeats at
    // once (3 < 2 is false).
    most_steps = 100;
    player.press("plus").wait(1);
    button->removeFromParent();
    // Cleared after the removal, so anything recorded from here on would come from a button that
    // is gone.
    steps.clear();
    player.wait(1);
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(stops, 3);
}

using SmallWidgets = support::KitTest;

TEST_F(SmallWidgets, ASwitchReportsChangesByTapAndByDrag) {
    std::vector<bool> changes;
    const auto toggle = scene->add<SlideSwitch>(false, owned(scene, [&](bool on) { changes.push_back(on); }));
    toggle->pos(300, 300);
    // Setting the value it already has is not reported, and neither is a tap on the knob itself.
    toggle->setOn(false);
    player.tap("btn");
    EXPECT_TRUE(changes.empty());
    // The tap right of the centre turns the switch on; the drag of 20 back is too short to turn it
    // off, unlike the one of 200 below.
    player.tapAt({335, 300}).wait(0.5).drag("btn", {-20, 0});
    EXPECT_TRUE(toggle->isOn());
    player.drag("btn", {-200, 0});
    EXPECT_EQ(changes, (std::vector{true, false}));
}

TEST_F(SmallWidgets, AnEditBoxTakesThePlaceOfAField) {
    const auto field = scene->add<TextField>();
    field->multiline(true).password(true).maxLength(5).name("input").pos(300, 200).zOrder(4);
    // The box takes over the field's name, z-order, password mode and length limit, so "secrets"
    // is cut to five characters. The field reference tests false afterwards and must not be used.
    const auto box = EditBox::convertTextField(field);
    player.type("input", "secrets");
    EXPECT_EQ(box->getString(), "secre");
    EXPECT_TRUE(box->password());
    EXPECT_FALSE(box->editing());
    EXPECT_EQ(box->zOrder(), 4);
    EXPECT_FALSE(field);
}

TEST_F(SmallWidgets, AnIconTextChangesOnlyItsLastRun) {
    const auto cost = scene->add<IconText>("<&>Cost <*1><g>0");
    const double width = cost->size().width;
    cost->setRich("12345").name("cost").pos(300, 300);
    player.expectText("cost", "<&>Cost 12345");
    EXPECT_GT(cost->size().width, width);
}

TEST_F(SmallWidgets, ABubbleButtonActsOnceAfterItsBounce) {
    int clicks = 0;
    const auto button = scene->add<BubbleButton>(BubbleButtonOptions{"ui/public/btn_round.png", [&] { ++clicks; }});
    button->pos(300, 300);
    // The second tap lands before the bounce has ended and adds no click; the action runs once,
    // later.
    tap({300, 300});
    tap({300, 300});
    EXPECT_EQ(clicks, 0);
    wait(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(button->py(), 300, 1e-6);
}

TEST_F(SmallWidgets, AWaveRunsThroughAJumpText) {
    const auto text = scene->add<JumpText>(JumpTextOptions{.text = "a;b;c"});
    // Height of a piece above the text's middle line. Pieces are child nodes tagged from 1.
    const auto lift = [&](int piece) { return text->childByTag(piece)->py() - text->size().height / 2; };
    // Early enough that the wave has lifted pieces 1 and 2 but not yet reached 3.
    wait(0.17);
    EXPECT_GT(lift(1), lift(2));
    EXPECT_GT(lift(2), 0);
    EXPECT_EQ(lift(3), 0);
    wait(30);
    // After many waves each lift must lie between -1 and 11, so the pieces do not drift away.
    for (const int piece : {1, 2, 3}) EXPECT_NEAR(lift(piece), 5, 6);
}

}  // namespace
}  // namespace korvane
