#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace bake {

/// Components from 0 to 1, with the colour already multiplied by alpha.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    /// From "#rrggbb".
    static std::optional<Color> parse(std::string_view text);
    std::string hex() const;

    Color operator+(const Color& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    Color over(const Color& below) const { return *this + below * (1 - a); }
};

constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};

inline Color mix(const Color& from, const Color& to, float amount) {
    return from * (1 - amount) + to * amount;
}

/// The tones of one material: glow, light, base, dark and deep, and the land of a scene under such a sky.
struct Palette {
    std::map<std::string, Color, std::less<>> tones;

    /// All tones worked out from the base.
    static Palette around(const Color& base);
};

}  // namespace bake
