#pragma once

#include "engine/base/Geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// The finger, in screen points.
struct Touch {
    Vec2 delta() const { return pos - previous; }

    TouchPhase phase = TouchPhase::Began;
    Vec2 pos;
    Vec2 previous;
    Vec2 start;
};

/// A node's answer to a touch that begins.
enum class TouchClaim {
    Ignore,
    /// Follow the touch to its end, and let the nodes below see it too.
    Share,
    /// Follow the touch, and keep it from the nodes below.
    Swallow,
};

}  // namespace engine
