/*
 * Plays a film as nothing but a timer without delay: its end is signalled as completion, and a
 * pause cancels it.
 */
#include "engine/display/Video.h"

#include "engine/base/Runtime.h"

namespace engine {

Video::Video(std::string file) : film(std::move(file)) {
    anchor(kCenter);
}

void Video::play() {
    if (playing()) return;
    ending = runtime().scheduler.after(this, 0, [this] {
        // Cleared before the signal, so that a listener that calls play() starts the film again in
        // place of returning early.
        ending = {};
        changed.emit(Event::Completed);
    });
    changed.emit(Event::Playing);
}

void Video::pause() {
    if (!playing()) return;
    ending.cancel();
    changed.emit(Event::Paused);
}

}  // namespace engine
