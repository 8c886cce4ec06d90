/*
 * Keeps each figure as a function that takes the length of one pixel and returns triangles, three
 * points to each. Lines and circles are cut into triangles again at every draw, because their
 * least width depends on the scale at that moment; filled shapes are cut once, when they are
 * added. `draw` works out the pixel length and hands the figures to the canvas in the order of the
 * list.
 */
#include "engine/render/Shapes.h"

#include <algorithm>

namespace engine {
namespace {

/// Positive when the way through the three points bends to the left.
double bend(Vec2 first, Vec2 second, Vec2 third) {
    // The cross product of the two edges from `first`, which is twice the signed area: (0,0),
    // (1,0), (0,1) give 1.
    return (second.x - first.x) * (third.y - first.y) - (second.y - first.y) * (third.x - first.x);
}

/// Points on an anticlockwise arc, both ends included; a larger circle gets more of them.
std::vector<Vec2> arc(Vec2 center, double radius, double start, double sweep) {
    constexpr double kMostSegments = 128;
    // A full circle of radius 100 gets 4 + 6.28 * 10, cut to 66 segments; the cap takes over from
    // a radius of about 390.
    const int segments = static_cast<int>(std::fmin(4 + sweep * std::sqrt(radius), kMostSegments));
    std::vector<Vec2> points;
    for (int i = 0; i <= segments; ++i) {
        const double angle = start + sweep * i / segments;
        points.push_back(center + Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
    return points;
}

/// Cuts off one corner after another whose triangle holds no other corner.
std::vector<Vec2> triangulate(std::vector<Vec2> corners) {
    double area = 0;
    // The triangles that reach outside a concave shape count negative and cancel out. A negative
    // sum means clockwise corners, which are reversed so that a positive `turn` below marks a
    // convex corner.
    for (std::size_t i = 2; i < corners.size(); ++i) area += bend(corners[0], corners[i - 1], corners[i]);
    if (area < 0) std::ranges::reverse(corners);

    std::vector<Vec2> triangles;
    for (std::size_t i = 0; corners.size() >= 3 && i < corners.size();) {
        const auto before = corners[(i + corners.size() - 1) % corners.size()];
        const auto tip = corners[i];
        const auto after = corners[(i + 1) % corners.size()];
        const auto blocks = [&](Vec2 point) {
            return point != before && point != tip && point != after &&
                   std::min({bend(before, tip, point), bend(tip, after, point), bend(after, before, point)}) >= 0;
        };
        const double turn = bend(before, tip, after);
        // A corner on a straight line goes without a search, as its triangle has no area. A reflex
        // corner must wait until its neighbours are cut.
        if (turn == 0 || (turn > 0 && std::ranges::none_of(corners, blocks))) {
            triangles.insert(triangles.end(), {before, tip, after});
            // Starts again at the first corner, since this cut may have freed one that was
            // blocked. If a whole round finds nothing to cut, the loop ends with the triangles
            // made so far.
            corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(std::exchange(i, 0)));
        } else {
            ++i;
        }
    }
    return triangles;
}

// Covers convex outlines only: n corners give n - 2 triangles, and fewer than three give none.
std::vector<Vec2> fan(const std::vector<Vec2>& convex) {
    std::vector<Vec2> triangles;
    for (std::size_t i = 2; i < convex.size(); ++i)
        triangles.insert(triangles.end(), {convex[0], convex[i - 1], convex[i]});
    return triangles;
}

std::vector<Vec2> stroke(Vec2 from, Vec2 to, double width, double pixel) {
    const double heading = std::atan2(to.y - from.y, to.x - from.x);
    // Corners are drawn on whole pixels, so any thinner and the two sides could fall together.
    const double thinnest = pixel / std::max(std::abs(std::cos(heading)), std::abs(std::sin(heading)));
    // A level line is at least 1 pixel wide, one at 45 degrees at least 1.41.
    const double radius = std::max(width, thinnest) / 2;
    if (radius < 2 * pixel) {
        // Round ends would be too small to see.
        const auto side = Vec2(-std::sin(heading), std::cos(heading)) * radius;
        return fan({from - side, to - side, to + side, from + side});
    }
    // A half circle around each end, both anticlockwise; the straight sides come from joining
    // them. The outline is convex, as `fan` needs.
    auto corners = arc(to, radius, heading - radians(90), radians(180));
    std::ranges::copy(arc(from, radius, heading + radians(90), radians(180)), std::back_inserter(corners));
    return fan(corners);
}

std::vector<Vec2> ring(Vec2 center, double radius, double width, double pixel) {
    // A circle runs in all directions, so the diagonal's least width holds for the whole of it.
    const double half = std::max(width, pixel * std::numbers::sqrt2) / 2;
    const auto outer = arc(center, radius + half, 0, radians(360));
    // Radius 10 and width 4 give 8 / 12, which puts the inner points at 8. A width of twice the
    // radius or more gives 0, and the ring becomes a full disc.
    const double shrink = std::max(radius - half, 0.0) / (radius + half);
    const auto inner = [&](std::size_t i) { return center + (outer[i] - center) * shrink; };
    std::vector<Vec2> triangles;
    for (std::size_t i = 1; i < outer.size(); ++i) {
        triangles.insert(triangles.end(), {outer[i - 1], outer[i], inner(i), outer[i - 1], inner(i), inner(i - 1)});
    }
    return triangles;
}

}  // namespace

Shapes& Shapes::line(Vec2 from, Vec2 to, double width, Color color) {
    figures.push_back({std::bind_front(stroke, from, to, width), color});
    return *this;
}

Shapes& Shapes::outline(const std::vector<Vec2>& corners, double width, Color color) {
    // The remainder leads the last corner back to the first.
    for (std::size_t i = 0; i < corners.size(); ++i) line(corners[i], corners[(i + 1) % corners.size()], width, color);
    return *this;
}

Shapes& Shapes::polygon(std::vector<Vec2> corners, Color color) {
    return addFixed(triangulate(std::move(corners)), color);
}

Shapes& Shapes::rect(const Rect& rect, Color color) {
    return addFixed(fan({rect.origin(), {rect.right(), rect.y}, {rect.right(), rect.top()}, {rect.x, rect.top()}}),
                    color);
}

Shapes& Shapes::dot(Vec2 center, double radius, Color color) {
    return radius > 0 ? addFixed(fan(arc(center, radius, 0, radians(360))), color) : *this;
}

Shapes& Shapes::circle(Vec2 center, double radius, double width, Color color) {
    if (radius > 0) figures.push_back({std::bind_front(ring, center, radius, width), color});
    return *this;
}

Shapes& Shapes::clear() {
    figures.clear();
    return *this;
}

void Shapes::draw(Canvas& canvas, const Paint& paint) {
    const auto& map = paint.transform;
    // The root of the determinant is the mean scale of the transform: 2 pixels per point at scale
    // 3 make a pixel 1/6 long.
    const double pixel = 1 / (canvas.pixelsPerPoint() * std::sqrt(std::abs(map.a * map.d - map.b * map.c)));
    for (const auto& figure : figures) canvas.fillTriangles(figure.triangles(pixel), paint.tinted(figure.color));
}

Shapes& Shapes::addFixed(std::vector<Vec2> triangles, Color color) {
    figures.push_back({[triangles = std::move(triangles)](double) { return triangles; }, color});
    return *this;
}

}  // namespace engine
