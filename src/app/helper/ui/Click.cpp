/*
 * Turns raw touch events into button behaviour: feedback by scale or by tint, and a handler that
 * runs the feedback, limits how often a click counts, plays a sound and then calls the screen's
 * function. The resting scale and the time of the last click live in a state attached to the
 * touched widget, so they outlast one event and are not shared between widgets. Both effects run
 * under one action tag, so a new one replaces a press effect that is still running.
 */
#include "app/face/Click.h"

#include <optional>

#include "app/helper/ui/MusicHelper.h"
#include "engine/action/Actions.h"
#include "engine/base/Runtime.h"

namespace korvane {
namespace {

constexpr int kPressEffectTag = 0xC11C;

struct ClickState {
    std::optional<double> last_click_at;
    /// The scale at the first press, to which every bounce returns.
    std::optional<double> old_scale;
};

}  // namespace

void ClickServices::commClickEffect(const TouchEvent& event) {
    if (event.phase == TouchPhase::Moved) return;
    auto& old_scale = event.sender->state<ClickState>().old_scale;
    // Read once and kept, as a press in the middle of a bounce would otherwise take the
    // half-changed scale for the resting one.
    if (!old_scale) old_scale = event.sender->scale();
    // Minus one when the axes have opposite signs, so that the targets stay opposite too and a
    // flipped widget stays flipped.
    const double mirror = event.sender->scaleX() * event.sender->scaleY() < 0 ? -1 : 1;
    const auto scale_to = [&](double factor) {
        return act::scaleTo(0.05, *old_scale * factor, *old_scale * factor * mirror);
    };

    event.sender->stop(kPressEffectTag);
    if (event.phase == TouchPhase::Began) {
        event.sender->run(scale_to(0.9), kPressEffectTag);
    } else {
        // Grows by 0.1 of scale whatever the widget's size: a scale of 0.5 gives the factor 1.2
        // and peaks at 0.6, a scale of 2 gives 1.05 and peaks at 2.1. A scale of zero skips the
        // division.
        const double swollen = *old_scale == 0 ? 1 : 1 + 0.1 / std::abs(*old_scale);
        const auto bounces = act::repeat(act::sequence({scale_to(swollen), scale_to(1)}), 3);
        event.sender->run(act::sequence({scale_to(1), bounces, scale_to(1)}), kPressEffectTag);
    }
}

void ClickServices::tintClickEffect(const TouchEvent& event) {
    if (event.phase == TouchPhase::Moved) return;
    const auto tint = event.phase == TouchPhase::Began ? Color{150, 150, 150} : kWhite;
    event.sender->stop(kPressEffectTag).run(act::tintTo(0.1, tint), kPressEffectTag);
}

TouchHandler ClickServices::clickHandler(Effect effect, Owner owner, ClickFunction function, ClickOptions options) {
    return [=](const TouchEvent& event) {
        const double now = runtime().clock.monotonic();
        auto& last_click_at = event.sender->state<ClickState>().last_click_at;
        // Within the interval the whole event is dropped, feedback included. Only an accepted
        // release sets the time, so the press and the release of a first click both pass.
        if (last_click_at && now - *last_click_at < options.protect) return;

        effect(event);
        if (event.phase != TouchPhase::Ended || !owner.alive()) return;
        last_click_at = now;
        if (options.click_sound.empty()) {
            helper::music::playClickSound();
        } else {
            helper::music::playSound(options.click_sound);
        }
        function(event.sender);
    };
}

TouchHandler ClickServices::commCloseHandler(Ref<Node> node) {
    return commClickHandler(node, [node] { node->removeFromParent(); });
}

void ClickServices::clickProtect(Ref<Widget> widget, double seconds) {
    widget->touchable(false);
    runtime().scheduler.after(widget, seconds, [widget] { widget->touchable(true); });
}

}  // namespace korvane
