#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

class Widget;

/// A touch as a widget's handler sees it. `Ended` is a release inside the widget; any other end is `Cancelled`.
struct TouchEvent : Touch {
    /// The widget that was touched: the handler's own or, for a scroller, perhaps one of its items.
    Ref<Widget> sender;
    /// The scroller that has taken the touch as a drag, if one has.
    Ref<Widget> scroller;
};

using TouchHandler = std::function<void(const TouchEvent&)>;

/// The base of everything a layout is made of. When touchable, it takes the touches that begin inside it.
/// It is anchored at its centre, and its opacity cascades.
class Widget : public Node {
public:
    Widget();

    /// Sets the one touch handler, and makes the widget touchable unless it has been switched off.
    Widget& onTouch(TouchHandler handler);
    bool hasTouchHandler() const { return touch_handler != nullptr; }
    /// Switched off, the widget takes no touches and stays so when it is given a handler, until it is switched on.
    Widget& switchedOn(bool on);
    bool switchedOff() const { return is_off; }
    /// Whether a touch that the widget takes is kept from the nodes below it. It is, by default.
    Widget& swallows(bool on);
    /// Whether the scrollers around the widget see its touches and may take them as drags. They do, by default.
    Widget& propagates(bool on);
    /// A finger is down on the widget, and no scroller has taken the drag.
    bool pressed() const { return is_pressed && holdsTouch(); }
    /// The touch under way began on this widget.
    bool holdsTouch() const;
    bool blocksTouch(Vec2 world) const override { return swallowing && hitTest(world); }

protected:
    enum class DragInterest { None, Weak, Strong };

    /// Darkens a picture under the finger.
    static constexpr Color kPressedTint{200, 200, 200};

    /// The widget's own reaction to its touches, before the handler's.
    virtual void react(const TouchEvent&) {}
    /// Shows a widget every touch of its descendants, the nearest ancestor first.
    virtual void observeTouch(const TouchEvent&) {}
    /// Asked of the touched widget and its ancestors until one has some interest. The nearest of the most
    /// interested takes the drag, and the touch then ends as `Cancelled` for a descendant that it began on.
    virtual DragInterest dragInterest(const Touch&) const { return DragInterest::None; }
    void callHandler(const TouchEvent& event) const;

    TouchClaim claimTouch(const Touch& touch) override;
    void followTouch(const Touch& touch) override;
    bool takeWheel(Vec2 world, Vec2 notches) override;
    /// Offered the wheel when it turns over this widget or a descendant, the nearest first.
    virtual bool scrollByWheel(Vec2 /*notches*/) { return false; }
    Ref<Node> copy() const override { return copyOf(*this); }

    /// Takes the size of what the widget shows, unless it has been given another one.
    void adoptSize(Size natural);

private:
    void handle(const Touch& touch);
    Ref<Widget> findScroller(const Touch& touch);

    TouchHandler touch_handler;
    Ref<Widget> scroller;
    Size adopted_size;
    bool swallowing = true;
    bool propagating = true;
    bool is_pressed = false;
    bool is_off = false;
};

}  // namespace engine
