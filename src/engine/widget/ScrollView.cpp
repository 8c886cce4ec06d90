/*
 * Scrolls a content node, which holds the children, within a clipping view. The offset counts from
 * the top left corner, to the right and down, and moveTo() changes it and emits the signals.
 * Touches go from observeTouch() through react() to drag() or letGo(), whose onRelease() decides
 * whether the content coasts or springs back. update() then serves one thing per frame: a glide,
 * else the speed of a drag, else coasting. Public queries of the range call arrange() first, so
 * that pending layout counts; limit() and clamped() do not.
 */
#include "engine/widget/ScrollView.h"

#include <algorithm>

#include "engine/action/Actions.h"

namespace engine {
namespace {

constexpr double kWheelStep = 60;
constexpr double kSpringSeconds = 0.25;
/// The share of the finger's movement that the content follows beyond an edge.
constexpr double kOverpull = 0.4;
/// Rates at which the speed decays, per second.
constexpr double kFriction = 3.5;
constexpr double kFrictionBeyondEdge = 40;
constexpr double kSpeedSmoothing = 25;
constexpr double kRestSpeed = 30;
/// A touch on content faster than this stops it, and is no tap.
constexpr double kCatchSpeed = 200;

// Turns the offset back into where the finger would have it, adds the step and shortens the part
// beyond the edge again. With a limit of 100, an offset of 108 stands for 120; a step of 10 makes
// 130, shown as 112. Dragging back by the same step thus returns to 108.
double pulled(double offset, double step, double limit) {
    const auto stretch = [limit](double value, double factor) {
        const double inside = std::clamp(value, 0.0, limit);
        return inside + (value - inside) * factor;
    };
    return stretch(stretch(offset, 1 / kOverpull) + step, kOverpull);
}

}  // namespace

ScrollView::ScrollView() {
    clips(true).touchable(true);
    updates(true);
    makeContent();
}

ScrollView::ScrollView(const ScrollView& other)
    : Panel(other),
      scrolled(other.scrolled),
      reached(other.reached),
      bounced(other.bounced),
      settings(other.settings),
      current_offset(other.current_offset) {
    // The content size and offset are copied by now, so that fitting the new content can keep the
    // scrolled position.
    makeContent();
}

void ScrollView::makeContent() {
    content = make<Node>();
    content->cascadeColor(true).cascadeOpacity(true);
    holdChildrenIn(content);
    fitContent();
}

ScrollView& ScrollView::direction(Direction direction) {
    settings.direction = direction;
    return *this;
}

ScrollView& ScrollView::bounce(bool on) {
    settings.bounce = on;
    return *this;
}

ScrollView& ScrollView::inertia(bool on) {
    settings.inertia = on;
    return *this;
}

Size ScrollView::contentSize() {
    arrange();
    return content->size();
}

ScrollView& ScrollView::contentSize(Size size) {
    settings.content_size = size;
    fitContent();
    return *this;
}

Vec2 ScrollView::contentPos() {
    arrange();
    return content->pos();
}

Vec2 ScrollView::range() {
    arrange();
    return limit();
}

double ScrollView::percent() {
    const auto axis = direction() == Direction::Horizontal ? &Vec2::x : &Vec2::y;
    const double whole = range().*axis;
    return whole > 0 ? current_offset.*axis / whole * 100 : 0;
}

ScrollView& ScrollView::scrollToOffset(Vec2 target, double seconds, bool eased) {
    arrange();
    velocity = {};
    glide = Glide{current_offset, clamped(target), seconds, eased};
    // Without a duration the glide is over at once, and onArrival() has run before this returns.
    if (seconds <= 0) advanceGlide(0);
    return *this;
}

ScrollView& ScrollView::dragTo(Vec2 target) {
    arrange();
    glide.reset();
    velocity = {};
    const auto from = current_offset;
    moveTo(clamped(target));
    onRelease(current_offset - from);
    // A glide begun by the release, such as a spring back or the turn of a page, is finished
    // within this call.
    if (glide) {
        glide->elapsed = glide->seconds;
        advanceGlide(0);
    }
    return *this;
}

ScrollView& ScrollView::scrollToPercent(double percent, double seconds, bool eased) {
    // A percentage of a range of 0 reaches here as no number.
    return scrollToOffset(range() * (std::isfinite(percent) ? percent / 100 : 0), seconds, eased);
}

ScrollView& ScrollView::pin(Ref<Node> node, int z) {
    attach(node->zOrder(z));
    return *this;
}

Ref<Node> ScrollView::pinned(int tag) const {
    for (const auto& node : ownChildren()) {
        if (node != content && node->tag() == tag) return node;
    }
    return nullptr;
}

void ScrollView::onResize() {
    fitContent();
}

void ScrollView::fitContent() {
    const auto wanted = settings.content_size;
    // Never smaller than the view, so limit() is never negative, as std::clamp() in clamped()
    // requires.
    content->size(std::max(wanted.width, size().width), std::max(wanted.height, size().height));
    moveTo(moving() ? current_offset : clamped(current_offset));
}

Vec2 ScrollView::limit() const {
    return onAxes({content->size().width - size().width, content->size().height - size().height});
}

Vec2 ScrollView::clamped(Vec2 offset) const {
    const auto most = limit();
    return {std::clamp(offset.x, 0.0, most.x), std::clamp(offset.y, 0.0, most.y)};
}

Vec2 ScrollView::onAxes(Vec2 vector) const {
    return {direction() == Direction::Vertical ? 0 : vector.x, direction() == Direction::Horizontal ? 0 : vector.y};
}

Vec2 ScrollView::fingerTravel(Vec2 from, Vec2 to) const {
    const auto travel = toLocal(to) - toLocal(from);
    // The content follows the finger, so the offset goes against it: 30 to the right is -30 in x,
    // while 30 upwards is +30, as the offset counts down.
    return {-travel.x, travel.y};
}

void ScrollView::moveTo(Vec2 target) {
    const auto before = std::exchange(current_offset, target);
    // Done even for an unchanged offset, since the content may have another size. With a view of
    // 100 and content of 300, an offset of 0 gives y = -200, which aligns the tops, and 200 gives
    // 0.
    content->pos(-target.x, size().height - content->size().height + target.y);
    if (before == target) return;

    const auto most = limit();
    scrolled.emit();
    // An edge is announced on getting to it, not again while the content stays at or beyond it.
    if (before.x > 0 && target.x <= 0) reached.emit(Edge::Left);
    if (before.x < most.x && target.x >= most.x) reached.emit(Edge::Right);
    if (before.y > 0 && target.y <= 0) reached.emit(Edge::Top);
    if (before.y < most.y && target.y >= most.y) reached.emit(Edge::Bottom);
}

Widget::DragInterest ScrollView::dragInterest(const Touch& touch) const {
    if (!touchable()) return DragInterest::None;
    if (touch.phase == TouchPhase::Began && velocity.length() > kCatchSpeed) return DragInterest::Strong;

    const auto travel = fingerTravel(touch.start, touch.pos);
    const auto along = onAxes(travel);
    if (touch.phase != TouchPhase::Moved || along.length() <= kTapSlop) return DragInterest::None;
    const bool mainly_along = along.length() >= (travel - along).length();
    // At an offset of 0, a pull further back clamps to 0 again, so there is no room and the
    // interest is weak.
    const bool has_room = clamped(current_offset + along) != clamped(current_offset);
    return mainly_along && has_room ? DragInterest::Strong : DragInterest::Weak;
}

void ScrollView::observeTouch(const TouchEvent& event) {
    if (!touchable()) return;
    react(event);
    callHandler(event);
}

void ScrollView::react(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) {
        touched = event.sender;
        velocity = dragged_this_frame = {};
        dragging = false;
    } else if (event.phase != TouchPhase::Moved) {
        letGo(dragging ? onAxes(fingerTravel(event.start, event.pos)) : Vec2());
    } else if (event.scroller.get() == this) {
        // The first step counts from where the touch began, so the distance covered before the
        // drag was recognised is not lost.
        const auto from = std::exchange(dragging, true) ? event.previous : event.start;
        drag(onAxes(fingerTravel(from, event.pos)));
    }
}

void ScrollView::drag(Vec2 step) {
    glide.reset();
    dragged_this_frame = dragged_this_frame + step;
    const auto most = range();
    const Vec2 target{pulled(current_offset.x, step.x, most.x), pulled(current_offset.y, step.y, most.y)};
    moveTo(settings.bounce ? target : clamped(target));
}

void ScrollView::letGo(Vec2 travel) {
    touched.reset();
    dragging = false;
    // A touch that never became a drag leaves a running glide alone, as only drag() ends it.
    if (!glide) onRelease(travel);
}

void ScrollView::onRelease(Vec2) {
    // The speed is kept for update() to coast with; in the other cases the content stops, and
    // returns if it is beyond an edge.
    if (settings.inertia && velocity.length() >= kRestSpeed && clamped(current_offset) == current_offset) return;
    velocity = {};
    springBack();
}

bool ScrollView::scrollByWheel(Vec2 notches) {
    const auto most = range();
    const Vec2 step(most.x > 0 ? notches.x : 0, most.y > 0 ? -notches.y : 0);
    if (!touchable() || step == Vec2()) return false;
    const auto wanted = current_offset + step * kWheelStep;
    jumpToOffset(wanted);
    // Uses the unclamped target: from 30, a notch upwards wants -30, which announces the top edge.
    if (settings.bounce) announceOvershoot(wanted);
    return true;
}

void ScrollView::update(double seconds) {
    arrange();
    // The touched item may be removed in the middle of a drag, and then reports no end.
    if (touched && !(*touched && (*touched)->holdsTouch())) letGo({});

    if (glide) {
        advanceGlide(seconds);
    } else if (dragging && seconds > 0) {
        const auto latest = std::exchange(dragged_this_frame, {}) / seconds;
        // Blends the speed of this frame into the earlier one by elapsed time, whatever the frame
        // rate; at 60 frames a second about 66% of the old speed stays. A finger held still lets
        // it die away before the release.
        velocity = latest + (velocity - latest) * std::exp(-kSpeedSmoothing * seconds);
    } else if (!dragging && velocity != Vec2()) {
        coast(seconds);
    }
}

void ScrollView::coast(double seconds) {
    const double friction = clamped(current_offset) == current_offset ? kFriction : kFrictionBeyondEdge;
    const auto slower = velocity * std::exp(-friction * seconds);
    // The distance covered while the speed decays, exact for any frame length. A speed of 700
    // could go no further than 700 / 3.5 = 200.
    const auto target = current_offset + (velocity - slower) / friction;
    const bool blocked = !settings.bounce && clamped(target) == current_offset;
    velocity = blocked || slower.length() < kRestSpeed ? Vec2() : slower;
    moveTo(settings.bounce ? target : clamped(target));
    if (!moving()) springBack();
}

void ScrollView::advanceGlide(double seconds) {
    glide->elapsed += seconds;
    // A copy, because handlers called from moveTo() may replace or end the glide.
    const auto run = *glide;
    if (run.elapsed < run.seconds) {
        const double share = run.elapsed / run.seconds;
        moveTo(run.from + (clamped(run.to) - run.from) * (run.eased ? easing::sineOut(share) : share));
        return;
    }
    // Cleared before the handlers run, so that a glide they start is not thrown away. The target
    // is clamped again, as the range may have changed on the way.
    glide.reset();
    moveTo(clamped(run.to));
    onArrival();
}

void ScrollView::springBack() {
    const auto beyond = current_offset;
    if (clamped(beyond) == beyond) return;
    // The target is the present offset itself; scrollToOffset() clamps it to the nearest edge.
    scrollToOffset(beyond, kSpringSeconds, true);
    announceOvershoot(beyond);
}

void ScrollView::announceOvershoot(Vec2 wanted) {
    const auto excess = wanted - clamped(wanted);
    if (excess.x != 0) bounced.emit(excess.x < 0 ? Edge::Left : Edge::Right);
    if (excess.y != 0) bounced.emit(excess.y < 0 ? Edge::Top : Edge::Bottom);
}

void ScrollView::drawTree(Canvas& canvas, const Paint& paint) {
    // Layout changed since the last update() is settled here, before it is drawn.
    arrange();
    Panel::drawTree(canvas, paint);
}

}  // namespace engine
