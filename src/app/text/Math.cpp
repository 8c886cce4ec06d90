/*
 * Turns directions into offsets and back, and intersects segments. The y axis points up, so
 * clockwise angles need the sine and the arctangent negated.
 */
#include "app/text/Math.h"

#include <cmath>

namespace korvane::helper::math {
namespace {

constexpr double kSamePoint = 0.001;
constexpr double kRounding = 1e-9;

double cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

bool onSegment(double fraction) {
    return fraction >= -kRounding && fraction <= 1 + kRounding;
}

}  // namespace

Vec2 calcPosition(double angle, double radius) {
    return Vec2(std::cos(radians(angle)), -std::sin(radians(angle))) * radius;
}

double calcRoation(Vec2 from, Vec2 to) {
    const auto step = to - from;
    if (std::abs(step.x) <= kSamePoint && std::abs(step.y) <= kSamePoint) return 0;
    const double angle = -std::atan2(step.y, step.x) / radians(1);
    // Due right gives 360, as 0 is kept for points that coincide; straight up, -90 becomes 270.
    return angle > 0 ? angle : angle + 360;
}

// Judged by the fractions along both segments: by coordinates, rounding would miss an upright or level one.
std::optional<Vec2> calcLineIntersection(Segment a, Segment b) {
    const auto along_a = a.to - a.from;
    const auto along_b = b.to - b.from;
    const double area = cross(along_a, along_b);
    // The area is zero for parallel segments and for one without length, and both divisions below
    // need it nonzero.
    if (area == 0) return std::nullopt;
    const double fraction_a = cross(b.from - a.from, along_b) / area;
    const double fraction_b = cross(b.from - a.from, along_a) / area;
    if (!onSegment(fraction_a) || !onSegment(fraction_b)) return std::nullopt;
    // For (0,0)-(4,0) and (1,-1)-(1,3) the area is 16, both fractions are 0.25 and the point is
    // (1,0).
    return b.from + along_b * fraction_b;
}

}  // namespace korvane::helper::math
