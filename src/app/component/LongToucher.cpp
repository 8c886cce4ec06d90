/*
 * Tells taps from holds with one timer, which first waits out the delay and is then replaced by a
 * repeating one that calls the step. A release before the repeats begin makes a single step. A
 * hold ends at the release, when the step refuses to go on or when the button leaves the stage.
 */
#include "app/component/LongToucher.h"

#include <algorithm>

#include "app/helper/ui/MusicHelper.h"
#include "engine/base/Runtime.h"

namespace korvane {

LongToucher::LongToucher(Step step, LongTouchOptions options)
    : one_callback(std::move(step)), options(std::move(options)) {}

void LongToucher::listen(const TouchEvent& event) {
    if (event.phase == TouchPhase::Moved) return;
    sender = event.sender;
    if (event.phase == TouchPhase::Began) {
        running = false;
        sound_id = 0;
        timer.cancel();
        // The first repeat comes one interval after beginRepeats, so by default 0.5 - 0.05 = 0.45
        // seconds are waited here.
        const double wait = std::max(0.0, options.long_delay - options.interval);
        timer = runtime().scheduler.after(this, wait, [this] { beginRepeats(); });
        return;
    }
    // stop leaves `running` set, which keeps the release of a hold from counting as a tap too.
    stop();
    if (event.phase == TouchPhase::Ended && !running) oneClick();
}

void LongToucher::stop() {
    timer.cancel();
    if (running && options.stop_callback) options.stop_callback(sender);
}

void LongToucher::beginRepeats() {
    running = true;
    run_time = runtime().clock.monotonic();
    timer = runtime().scheduler.every(this, options.interval, [this] {
        // A button that has left the stage never reports its release.
        if (sender && sender->onStage()) {
            oneClick();
        } else {
            stop();
        }
    });
}

void LongToucher::oneClick() {
    playSound();
    const double held_ms = running ? (runtime().clock.monotonic() - run_time) * 1000 : 0;
    if (!one_callback(sender, held_ms)) stop();
}

void LongToucher::playSound() {
    if (options.sound.empty()) return helper::music::playClickSound();
    helper::music::stopSound(sound_id);
    sound_id = helper::music::playSound(options.sound);
}

}  // namespace korvane
