/*
 * Keeps a percentage within bounds and animates it through tweens that work on a node which is
 * also a gauge.
 */
#include "engine/render/Gauge.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

Action progress(double seconds, std::optional<double> from, double to) {
    return act::tween(seconds, [from, to](Node& node) {
        auto* gauge = dynamic_cast<Gauge*>(&node);
        if (!gauge) fail("{} is not a gauge", node.path());
        // Without `from`, the start is read here, from the node the tween is given.
        return
            [gauge, start = from.value_or(gauge->percent()), to](double t) { gauge->percent(std::lerp(start, to, t)); };
    });
}

}  // namespace

Gauge& Gauge::percent(double percent) {
    // NaN is tested first, since `std::clamp` would let it through.
    filled = std::isnan(percent) ? 0 : std::clamp(percent, 0.0, 100.0);
    return *this;
}

Action act::progressTo(double seconds, double percent) {
    return progress(seconds, std::nullopt, percent);
}

Action act::progressFromTo(double seconds, double from, double to) {
    return progress(seconds, from, to);
}

}  // namespace engine
