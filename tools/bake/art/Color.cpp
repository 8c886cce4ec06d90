/*
 * Converts colours to and from hexadecimal text and derives a palette's tones by mixing its base
 * with white or black.
 */
#include "tools/bake/art/Color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace bake {

std::optional<Color> Color::parse(std::string_view text) {
    if (text.size() != std::string_view("#rrggbb").size() || text[0] != '#') return std::nullopt;
    unsigned rgb = 0;
    // Parsing stops at the first character that is no hex digit, so '#12345g' is refused.
    if (std::from_chars(text.begin() + 1, text.end(), rgb, 16).ptr != text.end()) return std::nullopt;
    const auto component = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xff) / 255; };
    return Color{component(16), component(8), component(0), 1};
}

// Alpha is not written, and a translucent colour comes out darkened by it.
std::string Color::hex() const {
    const auto byte = [](float component) { return std::lround(std::clamp(component, 0.F, 1.F) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b));
}

Palette Palette::around(const Color& base) {
    return {{{"glow", mix(base, kWhite, 0.78F)},
             {"light", mix(base, kWhite, 0.36F)},
             {"base", base},
             {"dark", mix(base, kBlack, 0.45F)},
             {"deep", mix(base, kBlack, 0.8F)},
             {"land", mix(base, kBlack, 0.6F)}}};
}

}  // namespace bake
