#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

namespace engine {

constexpr double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

/// A point or an offset, in points. The origin is at the bottom left and y grows upwards.
struct Vec2 {
    constexpr Vec2() = default;
    constexpr Vec2(auto x, auto y) : x(x), y(y) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    bool operator==(const Vec2&) const = default;
    double length() const { return std::hypot(x, y); }

    double x = 0;
    double y = 0;
};

/// The anchor in the middle of a node.
inline constexpr Vec2 kCenter{0.5, 0.5};

struct Size {
    constexpr Size() = default;
    constexpr Size(auto width, auto height) : width(width), height(height) {}

    constexpr Size operator*(double factor) const { return {width * factor, height * factor}; }
    bool operator==(const Size&) const = default;
    /// The point at the given fractions of the width and the height.
    constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
    constexpr Vec2 center() const { return at(kCenter); }

    double width = 0;
    double height = 0;
};

struct Rect {
    constexpr Rect() = default;
    constexpr Rect(auto x, auto y, auto width, auto height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vec2 origin, Size size) : Rect(origin.x, origin.y, size.width, size.height) {}
    constexpr explicit Rect(Size size) : Rect(Vec2(), size) {}
    static constexpr Rect around(Vec2 center, Size size) { return {center - size.center(), size}; }

    bool operator==(const Rect&) const = default;
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr double right() const { return x + width; }
    constexpr double top() const { return y + height; }
    constexpr Vec2 center() const { return origin() + size().center(); }
    constexpr bool empty() const { return !(width > 0 && height > 0); }
    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    /// Empty when the two do not overlap.
    Rect intersection(const Rect& other) const;

    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
    static constexpr Transform translation(Vec2 offset) { return {.tx = offset.x, .ty = offset.y}; }
    static constexpr Transform scaling(Vec2 factor, Vec2 about = {}) {
        return {factor.x, 0, 0, factor.y, about.x * (1 - factor.x), about.y * (1 - factor.y)};
    }
    /// Clockwise, about the origin.
    static Transform rotation(double degrees);

    constexpr Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The upright box around the mapped rectangle.
    Rect bounds(const Rect& rect) const;
    /// First `inner`, then this one.
    constexpr Transform operator*(const Transform& inner) const {
        const auto origin = apply({inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }
    /// Absent when the map flattens the plane, as a scale of 0 does.
    std::optional<Transform> inverse() const;
    constexpr bool upright() const { return b == 0 && c == 0; }

    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;
};

struct Color {
    bool operator==(const Color&) const = default;
    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    /// Tints one colour with the other.
    constexpr Color operator*(Color other) const {
        constexpr auto mix = [](int first, int second) { return static_cast<std::uint8_t>(first * second / 255); };
        return {mix(r, other.r), mix(g, other.g), mix(b, other.b), mix(a, other.a)};
    }

    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

/// The nearest colour component to a number of any size.
std::uint8_t toChannel(double value);

}  // namespace engine
