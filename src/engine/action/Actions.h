#pragma once

#include <functional>
#include <vector>

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

/// The stock actions: `node->run(act::sequence({act::fadeIn(0.2), act::delay(1), act::remove()}))`.
namespace engine::act {

/// Called with the share of the action that has passed, from 0 to 1.
using Step = std::function<void(double fraction)>;

/// The base of all gradual actions. `begin` looks at the node when the action starts and returns the step.
Action tween(double seconds, std::function<Step(Node&)> begin);

// Movements add to the node's position, so several can run at once.
Action moveBy(double seconds, Vec2 offset);
Action moveTo(double seconds, Vec2 target);
Action jumpBy(double seconds, Vec2 offset, double height, int jumps);
Action jumpTo(double seconds, Vec2 target, double height, int jumps);
Action bezierBy(double seconds, Vec2 control1, Vec2 control2, Vec2 offset);
Action bezierTo(double seconds, Vec2 control1, Vec2 control2, Vec2 target);
/// A cardinal spline through the points; a tension of 0 gives the roundest curve, 1 straight lines.
Action splineTo(double seconds, std::vector<Vec2> points, double tension = 0);

Action scaleTo(double seconds, double scale);
Action scaleTo(double seconds, double x, double y);
Action scaleBy(double seconds, double factor);
/// Turns the shorter way round.
Action rotateTo(double seconds, double degrees);
Action rotateBy(double seconds, double degrees);
/// About the vertical axis, like a card.
Action spinBy(double seconds, double degrees);
Action resizeTo(double seconds, Size size);

Action fadeTo(double seconds, int opacity);
Action fadeIn(double seconds);
Action fadeOut(double seconds);
Action tintTo(double seconds, Color color);
Action blink(double seconds, int times);

Action delay(double seconds);
/// The callback runs under the error guard, and never once the node is gone.
Action call(std::function<void()> callback);
Action call(std::function<void(Node&)> callback);
Action show();
Action hide();
Action remove();

Action sequence(std::vector<Action> steps);
/// All at once.
Action spawn(std::vector<Action> parts);
/// Rounds shorter than a frame catch up.
Action repeat(Action body, int times);
Action forever(Action body);
/// Goes by `travel` and back again, `seconds` each way, for ever: a bobbing icon or arrow.
Action bob(double seconds, Vec2 travel);

/// Maps the share of time that has passed to the share of the change that is done.
using Easing = std::function<double(double)>;
Action ease(Action inner, Easing easing);

}  // namespace engine::act

namespace engine::easing {

act::Easing rateIn(double rate);
act::Easing rateOut(double rate);
act::Easing rateInOut(double rate);
double sineIn(double t);
double sineOut(double t);
double sineInOut(double t);
double backIn(double t);
double backOut(double t);
double backInOut(double t);
double bounceIn(double t);
double bounceOut(double t);
double bounceInOut(double t);
act::Easing elasticIn(double period = 0.3);
act::Easing elasticOut(double period = 0.3);
act::Easing elasticInOut(double period = 0.45);

}  // namespace engine::easing
