#pragma once

#include "engine/action/Action.h"

namespace engine {

/// What bars and dials share: a percentage, which the progress actions can move.
class Gauge {
public:
    double percent() const { return filled; }
    /// Kept within 0 and 100. What is no number, such as 0 of 0, counts as 0.
    Gauge& percent(double percent);

protected:
    ~Gauge() = default;

private:
    double filled = 100;
};

namespace act {

/// For nodes that are gauges.
Action progressTo(double seconds, double percent);
Action progressFromTo(double seconds, double from, double to);

}  // namespace act
}  // namespace engine
