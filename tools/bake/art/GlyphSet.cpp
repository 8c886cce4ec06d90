/*
 * Draws single glyphs out of one large JSON icon set. The first lookup parses the file under the
 * mutex and keeps the icons' SVG bodies in a map. Drawing wraps a body in an SVG root, scales it
 * from the icons' square to the asked side, rasterises it and keeps just its alpha, in white.
 */
#include "tools/bake/art/GlyphSet.h"

#include <nlohmann/json.hpp>

#include "tools/bake/core/Names.h"

namespace bake {

/// The side of the square that the icons are drawn on.
constexpr double kIconSide = 512;

Canvas GlyphSet::draw(const std::string& name, int side, const Origin& user) const {
    auto glyph =
        Canvas::decode(fmt::format(R"svg(<svg width="{0}" height="{0}"><g transform="scale({1})">{2}</g></svg>)svg",
                                   side, side / kIconSide, body(name, user)));
    for (auto& pixel : glyph.pixels()) pixel = kWhite * pixel.a;
    return glyph;
}

const std::string& GlyphSet::body(const std::string& name, const Origin& user) const {
    const std::scoped_lock lock(loading);
    if (bodies.empty()) {
        // A failed parse yields a discarded value, in which contains finds nothing, so broken JSON
        // ends in the error below.
        const auto set = nlohmann::json::parse(engine::readFile(file), nullptr, false);
        if (!set.contains("icons"))
            engine::fail("{}: is not an icon set; remove it and run scripts/setup", file.string());
        for (const auto& [key, icon] : set["icons"].items()) bodies.emplace(key, icon.at("body"));
    }
    const auto found = bodies.find(name);
    if (found == bodies.end()) user.fail("there is no glyph '{}'{}", name, suggestionFrom(name, bodies));
    return found->second;
}

}  // namespace bake
