#include "engine/widget/Widget.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace engine {
namespace {

std::vector<Ref<Widget>> widgetsUpFrom(Ref<Node> node) {
    std::vector<Ref<Widget>> widgets;
    for (; node; node = node->parent()) {
        if (auto widget = node.as<Widget>()) widgets.push_back(std::move(widget));
    }
    return widgets;
}

}  // namespace

Widget::Widget() {
    anchor(kCenter).cascadeOpacity(true);
}

Widget& Widget::onTouch(TouchHandler handler) {
    touch_handler = std::move(handler);
    if (!switchedOff()) touchable(true);
    return *this;
}

Widget& Widget::switchedOn(bool on) {
    is_off = !on;
    touchable(on);
    return *this;
}

Widget& Widget::swallows(bool on) {
    swallowing = on;
    return *this;
}

Widget& Widget::propagates(bool on) {
    propagating = on;
    return *this;
}

void Widget::callHandler(const TouchEvent& event) const {
    // A copy, because the handler may replace itself.
    if (const auto handler = touch_handler) guarded([&] { handler(event); });
}

TouchClaim Widget::claimTouch(const Touch& touch) {
    if (!hitTest(touch.pos)) return TouchClaim::Ignore;
    scroller = nullptr;
    handle(touch);
    return swallowing ? TouchClaim::Swallow : TouchClaim::Share;
}

void Widget::followTouch(const Touch& touch) {
    handle(touch);
}

void Widget::handle(const Touch& touch) {
    if (!scroller && propagating) scroller = findScroller(touch);
    const bool dragged_away = scroller && scroller.get() != this;
    const bool on_target = !dragged_away && touchable() && hitTest(touch.pos);
    is_pressed = on_target && (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved);

    TouchEvent event{touch, this, scroller};
    if (touch.phase == TouchPhase::Ended && !on_target) event.phase = TouchPhase::Cancelled;
    // A widget that lets the touch through leaves its ancestors to claim it for themselves.
    if (swallowing && propagating) {
        for (const auto& ancestor : widgetsUpFrom(parent())) ancestor->observeTouch(event);
    }
    react(event);
    callHandler(event);
}

Ref<Widget> Widget::findScroller(const Touch& touch) {
    Ref<Widget> keenest;
    auto highest = DragInterest::None;
    for (const auto& widget : widgetsUpFrom(this)) {
        if (const auto interest = widget->dragInterest(touch); interest > highest) {
            highest = interest;
            keenest = widget;
        }
    }
    return keenest;
}

bool Widget::takeWheel(Vec2 world, Vec2 notches) {
    if (!hitTest(world)) return false;
    // Most wheels turn one way only, which serves horizontal scrollers where there is no vertical one.
    for (const auto turn : {notches, Vec2(-notches.y, 0)}) {
        for (const auto& widget : widgetsUpFrom(this)) {
            if (widget->scrollByWheel(turn)) return true;
        }
    }
    return swallowing;
}

bool Widget::holdsTouch() const {
    // A widget that left the stage, or a clone, never sees the end of the touch.
    return onStage() &&
           std::ranges::any_of(director().input.claimants(), [&](const auto& node) { return node.get() == this; });
}

void Widget::adoptSize(Size natural) {
    if (size() != adopted_size) return;
    adopted_size = natural;
    size(natural);
}

}  // namespace engine
