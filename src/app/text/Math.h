#pragma once

#include <optional>

#include "app/Prelude.h"
#include "engine/base/Geometry.h"

/// Plane geometry. Angles are degrees, clockwise from the positive x axis, as a node's rotation is.
namespace korvane::helper::math {

struct Segment {
    Vec2 from;
    Vec2 to;
};

/// The offset of that length and direction.
Vec2 calcPosition(double angle, double radius);
/// The direction from one point to another, above 0 and up to 360; 0 when they are the same point.
double calcRoation(Vec2 from, Vec2 to);
/// Where two segments cross or touch. Parallel ones never do.
std::optional<Vec2> calcLineIntersection(Segment a, Segment b);

}  // namespace korvane::helper::math
