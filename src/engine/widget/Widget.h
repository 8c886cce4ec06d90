#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

class Widget;

/// A touch as a widget's handler sees it. `Ended` is a release inside the widget; any other end is `Cancelled`.
struct TouchEvent : Touch {
    /// The widget that was touched: the handler's own or, for a scroller, perhaps one of its items.
    Ref<Widget> sender;
};

using TouchHandler = std::function<void(const TouchEvent&)>;

/// The base of everything a layout is made of. When touchable, it takes the touches that begin inside it.
/// It is anchored at its centre, and its opacity cascades.
class Widget : public Node {
public:
    Widget();

    /// Sets the one touch handler, and makes the widget touchable.
    Widget& onTouch(TouchHandler handler);
    /// Whether a touch that the widget takes is kept from the nodes below it. It is, by default.
    Widget& swallows(bool on);
    /// A finger is down on the widget, and no scroller has taken the drag.
    bool pressed() const;

protected:
    /// The widget's own reaction to its touches, before the handler's.
    virtual void react(const TouchEvent&) {}
    /// Shows a widget every touch of its descendants, the nearest ancestor first. A scroller that answers
    /// true has taken the touch as a drag: it then ends as `Cancelled` for the widget that it began on.
    virtual bool interceptTouch(const TouchEvent&) { return false; }
    void callHandler(const TouchEvent& event) const;

    TouchClaim claimTouch(const Touch& touch) override;
    void followTouch(const Touch& touch) override;
    bool takeWheel(Vec2 world, Vec2 notches) override;
    /// Offered the wheel when it turns over this widget or a descendant, the nearest first.
    virtual bool scrollByWheel(Vec2 /*notches*/) { return false; }
    Ref<Node> copy() const override { return copyOf(*this); }

private:
    void handle(const Touch& touch);

    TouchHandler touch_handler;
    bool swallowing = true;
    bool is_pressed = false;
    bool dragged_away = false;
};

}  // namespace engine
