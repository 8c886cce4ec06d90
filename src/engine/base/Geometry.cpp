/*
 * Works out the overlap of rectangles, the rotation, bounding box and inverse of affine maps, and
 * the rounding of numbers to colour components.
 */
#include "engine/base/Geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
    const Vec2 low{std::max(x, other.x), std::max(y, other.y)};
    const Vec2 high{std::min(right(), other.right()), std::min(top(), other.top())};
    return {low.x, low.y, std::max(0.0, high.x - low.x), std::max(0.0, high.y - low.y)};
}

Transform Transform::rotation(double degrees) {
    // Whole turns give the exact identity; the computed sine of 360 degrees is not quite 0 and
    // would make `upright` false.
    if (std::fmod(degrees, 360) == 0) return {};
    const double cosine = std::cos(radians(degrees));
    const double sine = std::sin(radians(degrees));
    return {cosine, -sine, sine, cosine};
}

Rect Transform::bounds(const Rect& rect) const {
    const auto center = apply(rect.center());
    // The absolute values add up how far both sides reach along each axis: a quarter turn makes a
    // 40 by 10 box 10 by 40, within rounding.
    const Size size{std::abs(a * rect.width) + std::abs(c * rect.height),
                    std::abs(b * rect.width) + std::abs(d * rect.height)};
    return {center - size.center(), size};
}

std::optional<Transform> Transform::inverse() const {
    const double determinant = a * d - b * c;
    // This turns away NaN, infinite and subnormal determinants as well as 0.
    if (!std::isnormal(determinant)) return std::nullopt;
    return Transform{d / determinant,
                     -b / determinant,
                     -c / determinant,
                     a / determinant,
                     (c * ty - d * tx) / determinant,
                     (b * tx - a * ty) / determinant};
}

std::uint8_t toChannel(double value) {
    // NaN fails the comparison and gives 0. The cap comes before the cast, so 300 gives 255, and
    // 127.5 rounds to 128.
    return value > 0 ? static_cast<std::uint8_t>(std::lround(std::min(value, 255.0))) : 0;
}

}  // namespace engine
