#pragma once

#include <optional>
#include <string>

#include "engine/base/Geometry.h"

namespace engine {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct Outline {
    bool operator==(const Outline&) const = default;

    Color color = kBlack;
    double width = 1;
};

struct Shadow {
    bool operator==(const Shadow&) const = default;

    Color color = kBlack;
    Vec2 offset{1, -1};
};

/// How a text looks, but for the colour of its letters, which is that of the node or the paint.
struct TextStyle {
    /// A text shrinks no further than this to fit its box.
    static constexpr double kSmallestLegible = 11;
    /// The height of a line and of the baseline in it, in font sizes.
    static constexpr double kLineHeight = 1.2;
    static constexpr double kBaseline = 0.24;

    /// Sizes also come from markup that players write, and must not ask for a huge texture.
    static constexpr double usableSize(double size) { return size > 200 ? 200 : size > 1 ? size : 1; }

    bool operator==(const TextStyle&) const = default;

    /// A font file among the resources; empty for the default font.
    std::string font;
    double size = 20;
    Align align = Align::Left;
    VerticalAlign vertical_align = VerticalAlign::Middle;
    /// Without it, a line that is too long for its box can only shrink.
    bool wraps = true;
    std::optional<Outline> outline;
    std::optional<Shadow> shadow;
};

/// The share of the free room that lies to the left of an aligned text.
constexpr double shareBefore(Align align) {
    return align == Align::Left ? 0 : align == Align::Center ? 0.5 : 1;
}

/// The share of the free room that lies below an aligned text.
constexpr double shareBelow(VerticalAlign align) {
    return align == VerticalAlign::Bottom ? 0 : align == VerticalAlign::Middle ? 0.5 : 1;
}

}  // namespace engine
