#pragma once

#include <functional>
#include <string>

#include "app/Prelude.h"
#include "engine/widget/Widget.h"

namespace korvane {

struct LongTouchOptions {
    /// Seconds from the press to the first step of a hold.
    double long_delay = 0.5;
    /// Seconds between steps.
    double interval = 0.05;
    /// Played at each step in place of the click sound.
    std::string sound;
    /// Called when a hold ends; again at the release, if a step has ended it.
    std::function<void(Ref<Widget>)> stop_callback;
};

/// Turns a tap into one step and a held button into repeated steps. Keep it as a member: its timers end with it.
///
///     button->onTouch(handler(&toucher, &LongToucher::listen));
class LongToucher : public Object {
public:
    /// Gets the milliseconds since the repeats began, 0 for a tap, and answers whether they may go on.
    using Step = std::function<bool(Ref<Widget> sender, double held_ms)>;

    explicit LongToucher(Step step, LongTouchOptions options = {});

    void listen(const TouchEvent& event);
    void stop();

private:
    void beginRepeats();
    void oneClick();
    void playSound();

    Step one_callback;
    LongTouchOptions options;
    Ref<Widget> sender;
    bool running = false;
    double run_time = 0;
    int sound_id = 0;
    Timer timer;
};

}  // namespace korvane
