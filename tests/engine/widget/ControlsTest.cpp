/*
 * Puts one control at a time on a scene, touches it through simulated input and checks what it
 * then draws or reports. The fixture writes three plain pictures, red, green and blue, so that a
 * colour read back from the stage tells which picture a control is showing. Tests place a widget
 * around one shared spot, act on it, and then read a pixel or count an area; both helpers draw
 * first, so a change needs no separate frame before it is looked at.
 */
#include "engine/widget/Button.h"
#include "engine/widget/CheckBox.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Slider.h"
#include "tests/support/stage/PixelTest.h"

namespace engine {
namespace {

using namespace support;
using testing::ElementsAre;

// Widgets stand centred here, so it is both a point to tap and the pixel to sample.
constexpr Vec2 kSpot{100, 100};

class ControlsTest : public PixelTest {
protected:
    // The three sizes differ on purpose: a widget that takes its size from its picture also shows
    // by its size which one it took.
    ControlsTest() {
        writePicture("red.png", 100, 40, kRed);
        writePicture("green.png", 20, 20, kGreen);
        writePicture("blue.png", 20, 60, kBlue);
    }

    template <class T>
    Ref<T> place() {
        const auto widget = scene->add<T>();
        widget->pos(kSpot);
        return widget;
    }

    Color look() {
        draw();
        return pixel(kSpot.x, kSpot.y);
    }

    // The drawn frame stays readable afterwards, so a test can call count() for a second colour
    // without drawing again.
    int area(Color color) {
        draw();
        return count(color);
    }
};

TEST_F(ControlsTest, AnImageFollowsItsPicturesUntilItIsGivenASize) {
    const auto image = place<Image>();
    EXPECT_EQ(image->texture("red.png").texture("green.png").size(), Size(20, 20));
    image->size(30, 30);
    const auto twin = clone(image);
    // The clone carries the fixed size along, so a 100 by 40 picture no longer changes it.
    EXPECT_EQ(twin->texture("red.png").size(), Size(30, 30));
    image->texture("blue.png");
    EXPECT_EQ(area(kBlue), 30 * 30);
    image->fitInside(true);
    // Blue is 20 by 60; to fit a box of 30 by 30 it is halved to 10 by 30.
    EXPECT_EQ(area(kBlue), 10 * 30);
}

TEST_F(ControlsTest, AButtonShowsItsState) {
    const auto button = place<Button>();
    button->pressedTexture("green.png").texture("red.png");
    stage.input.press(kSpot);
    EXPECT_THAT(look(), LooksLike(kGreen));
    // The finger is still down, but off the button, so the normal picture returns before any
    // release.
    stage.input.move({500, 500});
    EXPECT_THAT(look(), LooksLike(kRed));
    button->highlighted(true);
    EXPECT_THAT(look(), LooksLike(kGreen));
    button->enabled(false);
    // With no disabled picture set, the red one is drawn grey; red and green channels within 2 of
    // each other prove it, as plain red has them far apart.
    EXPECT_NEAR(look().r, look().g, 2);
    button->disabledTexture("blue.png");
    EXPECT_THAT(look(), LooksLike(kBlue));
}

TEST_F(ControlsTest, AButtonSwitchedOffOrHeldTakesNoTapWhateverHandlerItIsGiven) {
    // taps tells whether a later tap must reach the handler, grey whether the button must no
    // longer look like its red picture.
    struct Case {
        const char* what;
        std::function<void(Button&)> act;
        bool taps;
        bool grey;
    };
    const Case cases[]{
        {"switched off, then given a handler", [](Button& b) { b.enabled(false).onTouch({}); }, false, true},
        {"switched on again",
         [](Button& b) {
             b.enabled(false).onTouch({});
             b.enabled(true);
         },
         true, false},
        // A request holds the button that sent it; what the screen makes it meanwhile holds after.
        {"held", [](Button& b) { b.hold(true); }, false, true},
        {"held and let go", [](Button& b) { b.hold(true).hold(false); }, true, false},
        {"switched off while held",
         [](Button& b) {
             // Holding and switching off are separate states: letting go must not switch on a
             // button that was disabled in the meantime.
             b.hold(true);
             b.enabled(false);
             b.hold(false);
         },
         false, true},
        {"switched on while held",
         [](Button& b) {
             b.enabled(false).hold(true);
             b.enabled(true);
             b.hold(false);
         },
         true, false},
        {"held twice, let go once", [](Button& b) { b.hold(true).hold(true).hold(false); }, false, true},
    };
    for (const auto& [what, act, taps, grey] : cases) {
        SCOPED_TRACE(what);
        const auto button = place<Button>();
        button->texture("red.png");
        int tapped = 0;
        button->onTouch([&](const TouchEvent& event) { tapped += event.phase == TouchPhase::Ended; });
        act(*button);
        // The handler is set again after the act, to show that a new handler does not revive a
        // disabled or held button. It replaces the first one: a working button counts 1, not 2.
        button->onTouch([&](const TouchEvent& event) { tapped += event.phase == TouchPhase::Ended; });
        tap(kSpot);
        EXPECT_EQ(tapped, taps ? 1 : 0);
        EXPECT_EQ(!alike(look(), kRed), grey);
        // The next case places its button on the same spot, so this one has to go first.
        button->removeFromParent();
    }
}

TEST_F(ControlsTest, ATitleStaysOnItsButtonOrSaysThatItIsCutOff) {
    const auto button = place<Button>();
    const auto cut_off = [&] {
        Inspection seen;
        button->inspect(seen);
        return seen.texts.at(0).cut_off;
    };
    button->title("Claim all the rewards").texture("red.png");
    EXPECT_FALSE(cut_off());
    EXPECT_LT(area(kRed), 100 * 40 - 100);
    // Black covers exactly the stage less the button's 100 by 40 points, so no part of the title
    // is drawn outside it. This counts in the frame that area() has just drawn.
    EXPECT_EQ(count(kBlack), 960 * 640 - 100 * 40);
    button->title(std::string(100, 'W'));
    EXPECT_TRUE(cut_off());
}

TEST_F(ControlsTest, ACheckBoxTogglesOnATapButNotOnAReleaseElsewhere) {
    const auto box = place<CheckBox>();
    std::vector<bool> states;
    box->textures("red.png", "green.png").toggled.connect(scene, [&](bool on) { states.push_back(on); });
    tap(kSpot);
    EXPECT_THAT(look(), LooksLike(kGreen));
    // Pressed on the box but released elsewhere: were this to toggle, three states would be
    // recorded instead of two.
    stage.input.press(kSpot);
    stage.input.release({500, 500});
    tap(kSpot);
    EXPECT_THAT(look(), LooksLike(kRed));
    EXPECT_THAT(states, ElementsAre(true, false));
}

TEST_F(ControlsTest, ABarFillsFromItsSide) {
    const auto bar = place<Bar>();
    // The track is 100 by 40 and the inset of 10 leaves 80 by 20 for the fill. A quarter of that
    // is 20 points wide from the left or right, or 5 high from the bottom or top, so the area is
    // 400 either way and only the sampled point tells the sides apart.
    bar->track("red.png", 10).texture("green.png").percent(25);
    const std::pair<Bar::From, Vec2> cases[] = {{Bar::From::Left, {62, 100}},
                                                {Bar::From::Right, {138, 100}},
                                                {Bar::From::Bottom, {100, 92}},
                                                {Bar::From::Top, {100, 108}}};
    for (const auto& [side, filled] : cases) {
        bar->from(side);
        EXPECT_EQ(area(kGreen), 80 * 20 / 4);
        EXPECT_THAT(pixel(filled.x, filled.y), LooksLike(kGreen));
    }
    EXPECT_EQ(bar->percent(130).percent(), 100);
    // Not a number counts as empty, while values above 100 are cut to 100.
    EXPECT_EQ(bar->percent(std::nan("")).percent(), 0);
}

TEST_F(ControlsTest, ASliderIsTakenByItsThumbAndKeepsTheDragFromAList) {
    const auto list = place<ListView>();
    list->size(200, 200);
    const auto slider = list->add<Slider>();
    slider->thumb("blue.png").track("red.png").percent(50);
    frame();
    std::vector<double> seen;
    slider->onTouch([&](const TouchEvent&) { seen.push_back(slider->percent()); });
    // The press lands on the thumb and leaves the value at 50. The moves then set it from the
    // finger's x: 83.2 is 33.2 points along a track that runs from 50 to 150, read as 33, and 900
    // lies past the end, so 100. The long way down to y 20 would otherwise drag the list.
    stage.input.press({104, 155});
    stage.input.move({83.2, 20});
    stage.input.move({900, 20});
    EXPECT_THAT(seen, ElementsAre(50, 33, 100));
    EXPECT_EQ(list->offset(), Vec2());
}

}  // namespace
}  // namespace engine
