/*
 * Answers the end of a touch with two squashes, the second half as deep, and then the listener.
 * The tag marks the running bounce, so that further touches are dropped.
 */
#include "app/component/BubbleButton.h"

#include "engine/action/Actions.h"

namespace korvane {

namespace {

constexpr int kBounceTag = 1;
/// A squash deforms every button as it would a square of this side.
constexpr double kReferenceSide = 200;

Action bounce(double depth, double down_seconds, double up_seconds) {
    const double share = depth / kReferenceSide;
    return act::sequence({
        act::spawn({act::moveBy(down_seconds, {0, -depth}), act::scaleTo(down_seconds, 1 + share, 1 - share)}),
        act::spawn({act::moveBy(up_seconds / 2, {0, depth}), act::scaleTo(up_seconds, 1)}),
    });
}

}  // namespace

// The body reads `this->options`, as the parameter has been moved from.
BubbleButton::BubbleButton(BubbleButtonOptions options) : Button(options.image), options(std::move(options)) {
    if (!this->options.listener) fail("the bubble button {} has no listener", this->options.image);
}

void BubbleButton::react(const TouchEvent& event) {
    if (event.phase != TouchPhase::Ended || acting(kBounceTag)) return;
    const auto finish = [this] {
        enabled(true);
        options.listener();
    };
    run(act::sequence({bounce(40, 0.08, 0.09), bounce(20, 0.10, 0.11), act::call(finish)}), kBounceTag);
    if (options.prepare) options.prepare();
}

}  // namespace korvane
