/*
 * Feeds SDL events to a window on a dummy driver and checks what reaches the stage: touches, wheel
 * turns, text, and changes between background and foreground. The Probe layer writes down its
 * input as text, so a case can compare the whole order of events at once. Further cases cover the
 * fitting of the stage, the main loop's time steps and the events of a film.
 */
#include <csignal>

#include <SDL.h>

#include "engine/display/Fit.h"
#include "engine/display/Video.h"
#include "engine/display/Window.h"
#include "tests/support/stage/StageTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// Writes down the input that it gets.
class Probe : public Layer {
public:
    std::vector<std::string> heard;

private:
    TouchClaim claimTouch(const Touch& touch) override {
        followTouch(touch);
        return TouchClaim::Swallow;
    }
    void followTouch(const Touch& touch) override {
        // The phase is used as an index, so the names have to stand in the order of the enum's
        // values.
        constexpr std::array kPhases{"began", "moved", "ended", "cancelled"};
        heard.push_back(fmt::format("{} {},{}", kPhases[static_cast<int>(touch.phase)], touch.pos.x, touch.pos.y));
    }
    bool takeWheel(Vec2 world, Vec2 notches) override {
        heard.push_back(fmt::format("wheel {} at {},{}", notches.y, world.x, world.y));
        return true;
    }
    void takeText(const TextInput& input) override {
        using enum TextInput::Kind;
        if (input.kind == Insert) heard.push_back("insert " + input.text);
        if (input.kind == Compose) heard.push_back("compose " + input.text);
        if (input.kind == Backspace) heard.push_back("backspace");
    }
};

/// A window of half the stage's width, with bands of 40 pixels above and below, on a driver that needs no display.
class WindowTest : public support::StageTest {
protected:
    WindowTest() {
        // The hint has to be set before the window is made. That is why window is an optional,
        // filled in here and not when the members are initialised.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        window.emplace(WindowOptions{.size = {480, 400}});
        probe->touchable(true);
    }

    void send(SDL_Event event) {
        SDL_PushEvent(&event);
        // An event only waits in SDL's queue until a frame handles it, so one is run before
        // returning.
        window->frame(kFrame);
    }
    void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        send({.button = {.type = type, .button = button, .x = x, .y = y}});
    }
    void key(SDL_Keycode code, Uint16 modifiers = 0) {
        send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code, .mod = modifiers}}});
    }
    void windowEvent(Uint8 event) { send({.window = {.type = SDL_WINDOWEVENT, .event = event}}); }

    std::optional<Window> window;
    Ref<Probe> probe = scene->add<Probe>();
};

TEST(Fit, WideFramesWidenTheStageAndOthersGetBands) {
    const struct {
        Size frame;
        Size screen;
        Rect box;
    } cases[] = {
        {{960, 640}, {960, 640}, {0, 0, 960, 640}},
        {{2272, 1280}, {1136, 640}, {0, 0, 2272, 1280}},
        {{480, 400}, {960, 640}, {0, 40, 480, 320}},
    };
    // The stage is designed for 960 by 640. The second frame is wider in shape: the height stays
    // 640 and the width becomes 2272 / 2 = 1136. The third is narrower: at half scale the stage is
    // 320 high, which leaves (400 - 320) / 2 = 40 on either side.
    for (const auto& [frame, screen, box] : cases) {
        EXPECT_EQ(fitScreen(frame, {960, 640}), screen);
        EXPECT_EQ(letterbox(frame, screen), box);
    }
}

TEST_F(WindowTest, TheLeftButtonIsAFingerInsideTheBands) {
    // This press lies in the upper band and the next one uses the right button, so neither is
    // heard. The third counts: x is 100 * 2 = 200, and y is 640 - (60 - 40) * 2 = 600, since the
    // stage counts upwards from its lower edge.
    mouse(SDL_MOUSEBUTTONDOWN, 100, 20);
    mouse(SDL_MOUSEBUTTONDOWN, 100, 60, SDL_BUTTON_RIGHT);
    mouse(SDL_MOUSEBUTTONDOWN, 100, 60);
    send({.motion = {.type = SDL_MOUSEMOTION, .x = 110, .y = 350}});
    mouse(SDL_MOUSEBUTTONUP, 110, 350);
    // The wheel event carries no position of its own here; the pointer's last place is used.
    send({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -1}});
    EXPECT_THAT(probe->heard, ElementsAre("began 200,600", "moved 220,20", "ended 220,20", "wheel -1 at 220,20"));
}

TEST_F(WindowTest, TextInputFollowsTheFocusAndEscapeGoesBack) {
    int backs = 0;
    stage.input.back_pressed.connect(probe, [&] { ++backs; });
    EXPECT_FALSE(SDL_IsTextInputActive());
    stage.input.focus(probe);
    window->frame(kFrame);
    EXPECT_TRUE(SDL_IsTextInputActive());

    send({.edit = {SDL_TEXTEDITING, 0, 0, "ni"}});
    // While a composition is open, Backspace belongs to the input method and is not passed on. The
    // one after the inserted text is.
    key(SDLK_BACKSPACE);
    send({.text = {SDL_TEXTINPUT, 0, 0, "你"}});
    key(SDLK_BACKSPACE);
    SDL_SetClipboardText("pasted");
    // A plain letter key gives no text by itself, since text comes as its own event. Only with
    // Ctrl does V paste.
    key(SDLK_v);
    key(SDLK_v, KMOD_LCTRL);
    EXPECT_THAT(probe->heard, ElementsAre("compose ni", "insert 你", "backspace", "insert pasted"));

    // The first Escape merely ends the text input; the second, with nothing focused, counts as
    // going back.
    key(SDLK_ESCAPE);
    EXPECT_FALSE(SDL_IsTextInputActive());
    key(SDLK_ESCAPE);
    EXPECT_EQ(backs, 1);
}

TEST_F(WindowTest, MinimisingCancelsTheTouchAndIsAnnouncedOnce) {
    stage.entered_background.connect(probe, [&] { probe->heard.push_back("background"); });
    stage.entered_foreground.connect(probe, [&] { probe->heard.push_back("foreground"); });
    mouse(SDL_MOUSEBUTTONDOWN, 100, 60);
    // Hiding and minimising both mean background, and showing and restoring both mean foreground.
    // Each pair must be announced once, with the open touch cancelled before the background is
    // reported.
    for (const auto event :
         {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED}) {
        windowEvent(event);
    }
    EXPECT_THAT(probe->heard, ElementsAre("began 200,600", "cancelled 200,600", "background", "foreground"));
}

TEST_F(WindowTest, TheLoopBoundsAStallAndEndsOnTermination) {
    std::vector<double> steps;
    runtime.scheduler.eachFrame(probe, [&](double seconds) {
        steps.push_back(seconds);
        // The first step is 0, the second is the 0.125 that passed since, and the stall of 60
        // seconds is cut down to 0.25.
        clock.advance(steps.size() == 1 ? 0.125 : 60);
        // The loop must have its own handling in place for this signal, as by default it would end
        // the process. One more frame runs before the loop returns Quit.
        if (steps.size() == 2) std::raise(SIGTERM);
    });
    EXPECT_EQ(window->run(), Director::Ending::Quit);
    EXPECT_THAT(steps, ElementsAre(0, 0.125, 0.25));
}

using VideoTest = support::StageTest;

TEST_F(VideoTest, AFilmEndsAtOnceUnlessPaused) {
    using enum Video::Event;
    std::vector<Video::Event> events;
    const auto video = scene->add<Video>("opening.mp4");
    video->changed.connect(video, [&](auto event) { events.push_back(event); });
    video->play();
    video->pause();
    // A whole second passes while paused, and Completed must not come. After the second play a
    // single frame is enough for it.
    wait(1);
    video->play();
    wait(kFrame);
    EXPECT_THAT(events, ElementsAre(Playing, Paused, Playing, Completed));
    EXPECT_FALSE(video->playing());
}

}  // namespace
}  // namespace engine
