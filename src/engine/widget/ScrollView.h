#pragma once

#include <optional>

#include "engine/widget/Panel.h"

namespace engine {

/// A window on a larger content, which holds its children and is moved by finger, wheel or code.
/// Its touch handler also gets the touches of its descendants.
class ScrollView : public Panel {
public:
    enum class Direction { Vertical, Horizontal, Both };
    enum class Edge { Left, Right, Top, Bottom };

    /// How far a finger may travel and still tap.
    static constexpr double kTapSlop = 10;

    ScrollView();
    ScrollView(const ScrollView& other);

    Direction direction() const { return settings.direction; }
    ScrollView& direction(Direction direction);
    /// Whether the content can be pulled beyond its edges, and springs back. On by default, like inertia.
    ScrollView& bounce(bool on);
    bool bounces() const { return settings.bounce; }
    ScrollView& inertia(bool on);
    bool coasts() const { return settings.inertia; }

    /// Never smaller than the view. A change keeps the distance from the top and from the left.
    Size contentSize();
    ScrollView& contentSize(Size size);
    /// Where the content's bottom left corner stands in the view.
    Vec2 contentPos();
    /// How far the view is from the content's left and top edges, from 0 to `range()`.
    Vec2 offset() const { return current_offset; }
    Vec2 range();
    /// From the top or, in a horizontal view, from the left; 0 when the content fits.
    double percent();

    ScrollView& jumpToOffset(Vec2 target) { return scrollToOffset(target, 0); }
    ScrollView& scrollToOffset(Vec2 target, double seconds, bool eased = false);
    ScrollView& jumpToPercent(double percent) { return scrollToPercent(percent, 0); }
    ScrollView& scrollToPercent(double percent, double seconds, bool eased = false);
    /// Comes to rest at once where a finger that has dragged the content to `target` and let go slowly leaves it: a
    /// view that snaps to whole items or pages snaps, as it does after a drag.
    ScrollView& dragTo(Vec2 target);
    /// The content is being dragged, or has not yet come to rest.
    bool moving() const { return dragging || glide || velocity != Vec2(); }

    /// Adds a node that stays in place over the content, and is not among the children.
    ScrollView& pin(Ref<Node> node, int z = 1);
    /// Empty when no pinned node has the tag.
    Ref<Node> pinned(int tag) const;

    /// After every movement of the content.
    Signal<> scrolled;
    /// The view has come to an edge of the content.
    Signal<Edge> reached;
    /// The content springs back from beyond an edge, or the wheel has pushed it against one.
    Signal<Edge> bounced;

protected:
    /// Brings the content up to date. Runs before the content is measured, moved or drawn.
    virtual void arrange() {}
    /// The finger has let go; `travel` is the change of the offset that it asked for.
    virtual void onRelease(Vec2 travel);
    /// A scripted scroll, or a spring back, has arrived.
    virtual void onArrival() {}
    /// What holds the children, as it stands, without arranging it first.
    const Ref<Node>& contentNode() const { return content; }

    void react(const TouchEvent& event) override;
    void observeTouch(const TouchEvent& event) override;
    DragInterest dragInterest(const Touch& touch) const override;
    bool scrollByWheel(Vec2 notches) override;
    void update(double seconds) override;
    void onResize() override;
    void drawTree(Canvas& canvas, const Paint& paint) override;
    Ref<Node> copy() const override { return copyOf(*this); }

private:
    struct Settings {
        Direction direction = Direction::Vertical;
        bool bounce = true;
        bool inertia = true;
        Size content_size;
    };
    struct Glide {
        Vec2 from;
        Vec2 to;
        double seconds = 0;
        bool eased = false;
        double elapsed = 0;
    };

    void makeContent();
    void fitContent();
    Vec2 limit() const;
    Vec2 clamped(Vec2 offset) const;
    Vec2 onAxes(Vec2 vector) const;
    /// The change of the offset that follows a finger.
    Vec2 fingerTravel(Vec2 from, Vec2 to) const;
    void moveTo(Vec2 target);
    void drag(Vec2 step);
    void letGo(Vec2 travel);
    void coast(double seconds);
    void advanceGlide(double seconds);
    void springBack();
    void announceOvershoot(Vec2 wanted);

    Settings settings;
    Ref<Node> content;
    Vec2 current_offset;
    /// Of the offset, in points a second.
    Vec2 velocity;
    Vec2 dragged_this_frame;
    std::optional<Glide> glide;
    /// The widget on which the touch under way began.
    std::optional<Ref<Widget>> touched;
    bool dragging = false;
};

}  // namespace engine
