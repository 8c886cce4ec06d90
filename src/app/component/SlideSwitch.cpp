/*
 * Cross-fades two background pictures under a sliding knob to show an on/off state. A tap beside
 * the knob flips the state, while a drag fades the pictures by the knob's place and settles on
 * release. Both ways end in `setOn`, which runs the animations and reports a change.
 */
#include "app/component/SlideSwitch.h"

#include <algorithm>

#include "app/face/Click.h"
#include "engine/action/Actions.h"

namespace korvane {

namespace {

constexpr double kSlideSeconds = 0.2;

}  // namespace

SlideSwitch::SlideSwitch(bool on, Answer<void(bool)> toggle_callback)
    : is_on(on), toggle_callback(std::move(toggle_callback)) {
    const auto knob = btn->size();
    size(std::max(on_bg->size().width, off_bg->size().width),
         std::max({on_bg->size().height, off_bg->size().height, knob.height}));
    off_pos = {knob.width / 2, size().height / 2};
    on_pos = {size().width - knob.width / 2, size().height / 2};

    on_bg->pos(size().center()).zOrder(1).visible(on).opacity(on ? 255 : 0);
    off_bg->pos(size().center()).zOrder(2).visible(!on).opacity(on ? 0 : 255);
    btn->onTouch(handler(this, &SlideSwitch::onBtnEvent)).propagates(false);
    btn->name("btn").pos(on ? on_pos : off_pos).zOrder(3);
    onTouch(ClickServices::tintClickHandler(this, &SlideSwitch::onNodeEvent)).cascadeColor(true);
}

void SlideSwitch::setOn(bool on) {
    btn->stop().run(act::moveTo(kSlideSeconds, on ? on_pos : off_pos));
    (on ? on_bg : off_bg)->stop().show().run(act::fadeIn(kSlideSeconds));
    (on ? off_bg : on_bg)->stop().run(act::sequence({act::fadeOut(kSlideSeconds), act::hide()}));
    // The state is stored before the callback runs, so `isOn` already gives the new value there. A
    // drag let go on its old side slides home without a call.
    if (std::exchange(is_on, on) != on && toggle_callback) toggle_callback(on);
}

void SlideSwitch::onBtnEvent(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) return;
    const double x = std::clamp(toLocal(event.pos).x, off_pos.x, on_pos.x);
    if (event.phase != TouchPhase::Moved) return setOn(x > size().width / 2);

    // With off at 20 and on at 80, a knob at 35 gives 45 / 60 = 0.75: opacity 191.25 for the off
    // picture, 63.75 for the on picture.
    const double off_share = (on_pos.x - x) / (on_pos.x - off_pos.x);
    btn->stop().px(x);
    off_bg->stop().show().opacity(255 * off_share);
    on_bg->stop().show().opacity(255 * (1 - off_share));
}

}  // namespace korvane
