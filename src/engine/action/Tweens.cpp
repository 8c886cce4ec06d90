/*
 * Actions that change a node's properties over time, all built on `tween`. When the action starts,
 * `begin` reads the node and returns a step, which then gets the share of the time gone in each
 * frame. Moves add `travel`, which turns a route of offsets into positions; the other actions set
 * values counted from those read at the start.
 */
#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

namespace engine::act {
namespace {

/// The offset from the starting point at a fraction of the way.
using Route = std::function<Vec2(double)>;

/// `plan` gets the starting point. What other code does to the position meanwhile is kept.
Action travel(double seconds, std::function<Route(Vec2)> plan) {
    return tween(seconds, [plan = std::move(plan)](Node& node) {
        return [&node, route = plan(node.pos()), start = node.pos(), placed = node.pos()](double fraction) mutable {
            // Whatever moved the node since the last step shifts the start as well, so two moves
            // can run on one node. If a step put it at 50 and other code moved it to 60, the whole
            // route moves on by 10. The route itself is planned just once, so a `moveTo` nudged
            // this way ends 10 off its target.
            start = start + (node.pos() - placed);
            placed = start + route(fraction);
            node.pos(placed);
        };
    });
}

Route arcs(Vec2 offset, double height, int jumps) {
    return [=](double t) {
        // From 1 on the phase is 0, so an easing that overshoots does not begin another hop. With
        // 2 jumps, `t` = 0.25 gives phase 0.5, where 4 * 0.5 * 0.5 = 1 yields the full height.
        const double phase = t >= 1 ? 0 : std::fmod(t * jumps, 1);
        return offset * t + Vec2(0, 4 * height * phase * (1 - phase));
    };
}

Route bezier(Vec2 control1, Vec2 control2, Vec2 end) {
    return [=](double t) {
        // A cubic Bézier curve whose start is the origin, so its first term drops out.
        return control1 * (3 * t * (1 - t) * (1 - t)) + control2 * (3 * t * t * (1 - t)) + end * (t * t * t);
    };
}

Vec2 splinePoint(const std::vector<Vec2>& points, double tension, double fraction) {
    const int last = static_cast<int>(points.size()) - 1;
    // Neighbours beyond either end repeat the end point, so the first and last legs, and a list of
    // one point, need no special case.
    const auto point = [&](int index) { return points[std::clamp(index, 0, last)]; };
    // Each leg gets an equal share of the time, however long it is: with 5 points, 0.6 gives 2.4,
    // which is 0.4 of the way from point 2 to point 3. The clamp keeps an overshooting easing on
    // the curve.
    const double along = std::clamp(fraction, 0.0, 1.0) * last;
    const int index = static_cast<int>(along);
    const auto from = point(index);
    const auto to = point(index + 1);
    // Tension 0 gives a Catmull-Rom spline; at 1 the pull is gone and the legs are straight.
    const double pull = (1 - tension) / 6;
    return from + bezier((to - point(index - 1)) * pull, to - from - (point(index + 2) - from) * pull,
                         to - from)(along - index);
}

Action rescale(double seconds, std::function<Vec2(Vec2)> target_of) {
    return tween(seconds, [target_of = std::move(target_of)](Node& node) {
        const Vec2 from{node.scaleX(), node.scaleY()};
        return [&node, from, to = target_of(from)](double t) {
            // Unlike `travel`, this sets the scale outright, so changes made by other code
            // meanwhile are overwritten.
            node.scale(std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t));
        };
    });
}

Step turning(Node& node, double degrees) {
    return [&node, degrees, from = node.rotation()](double t) { node.rotation(from + degrees * t); };
}

std::uint8_t blend(double from, double to, double t) {
    return toChannel(std::lerp(from, to, t));
}

}  // namespace

Action tween(double seconds, std::function<Step(Node&)> begin) {
    // `begin` runs at each start, so a repeated `scaleBy` of 2 goes from 1 to 2 and then from 2 to
    // 4.
    return Action(seconds, [seconds, begin = std::move(begin)](ActionRun& run) {
        return [seconds, step = begin(run.node)](double elapsed, bool last) {
            // The last step gets exactly 1, so the end value does not depend on frame times. A
            // duration of 0 must not reach the division.
            step(last || seconds <= 0 ? 1 : elapsed / seconds);
        };
    });
}

Action moveBy(double seconds, Vec2 offset) {
    // With no height and no jumps the arc is a straight line.
    return jumpBy(seconds, offset, 0, 0);
}

Action moveTo(double seconds, Vec2 target) {
    return jumpTo(seconds, target, 0, 0);
}

Action jumpBy(double seconds, Vec2 offset, double height, int jumps) {
    return travel(seconds, [=](Vec2) { return arcs(offset, height, jumps); });
}

Action jumpTo(double seconds, Vec2 target, double height, int jumps) {
    return travel(seconds, [=](Vec2 start) { return arcs(target - start, height, jumps); });
}

Action bezierBy(double seconds, Vec2 control1, Vec2 control2, Vec2 offset) {
    return travel(seconds, [=](Vec2) { return bezier(control1, control2, offset); });
}

Action bezierTo(double seconds, Vec2 control1, Vec2 control2, Vec2 target) {
    return travel(seconds, [=](Vec2 start) { return bezier(control1 - start, control2 - start, target - start); });
}

// The points are positions, and the curve begins at the first of them, not at the node: a node
// that is elsewhere jumps there with the first step.
Action splineTo(double seconds, std::vector<Vec2> points, double tension) {
    if (points.empty()) fail("a spline needs points");
    return travel(seconds, [points = std::move(points), tension](Vec2 start) {
        return [=](double t) { return splinePoint(points, tension, t) - start; };
    });
}

Action scaleTo(double seconds, double scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(double seconds, double x, double y) {
    return rescale(seconds, [=](Vec2) { return Vec2(x, y); });
}

Action scaleBy(double seconds, double factor) {
    return rescale(seconds, [=](Vec2 from) { return from * factor; });
}

Action rotateTo(double seconds, double degrees) {
    // `std::remainder` picks the shorter way round: from 350 to 10 degrees the difference of -340
    // becomes 20, and the node is turned on to 370.
    return tween(seconds, [=](Node& node) { return turning(node, std::remainder(degrees - node.rotation(), 360)); });
}

Action rotateBy(double seconds, double degrees) {
    return tween(seconds, [=](Node& node) { return turning(node, degrees); });
}

Action spinBy(double seconds, double degrees) {
    return tween(seconds, [=](Node& node) {
        return [&node, degrees, from = node.spin()](double t) { node.spin(from + degrees * t); };
    });
}

Action resizeTo(double seconds, Size size) {
    return tween(seconds, [=](Node& node) {
        return [&node, size, from = node.size()](double t) {
            node.size(std::lerp(from.width, size.width, t), std::lerp(from.height, size.height, t));
        };
    });
}

Action fadeTo(double seconds, int opacity) {
    return tween(seconds, [=](Node& node) {
        return [&node, opacity, from = node.opacity()](double t) { node.opacity(blend(from, opacity, t)); };
    });
}

Action fadeIn(double seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(double seconds) {
    return fadeTo(seconds, 0);
}

Action tintTo(double seconds, Color color) {
    return tween(seconds, [=](Node& node) {
        return [&node, color, from = node.color()](double t) {
            node.color({blend(from.r, color.r, t), blend(from.g, color.g, t), blend(from.b, color.b, t)});
        };
    });
}

Action blink(double seconds, int times) {
    return tween(seconds, [=](Node& node) {
        return [&node, times, was_visible = node.visible()](double t) {
            // Each blink is hidden for its first half and shown for its second. Only the end
            // brings back the visibility from the start, so an action stopped midway leaves the
            // node as it is.
            node.visible(t >= 1 ? was_visible : std::fmod(t * times, 1) > 0.5);
        };
    });
}

}  // namespace engine::act
