/*
 * Checks a particle recipe and writes it out as a property list, one entry for each key. Plain
 * numbers become reals, while ranges and colours become strings in braces. Numbers that the recipe
 * leaves out get no entry, but both colours are written in any case.
 */
#include "tools/bake/motion/Particles.h"

#include <algorithm>
#include <cmath>

#include <fmt/ranges.h>

#include "engine/base/Strings.h"
#include "tools/bake/core/Recipes.h"

namespace bake {
namespace {

std::string entry(std::string_view key, std::string_view type, const auto& value) {
    return fmt::format("  <key>{0}</key><{1}>{2}</{1}>\n", key, type, value);
}

/// One number stands for both.
std::string pairEntry(const Element& recipe, std::string_view key, double factor) {
    // With a factor of 2, "3,5" becomes {6,10} and a lone "4" becomes {8,8}, as front and back are
    // then the same number.
    const auto numbers = numbersOf(recipe, key);
    if (numbers.empty()) return "";
    if (numbers.size() > 2) recipe.origin.fail("'{}' takes one number or two", key);
    return entry(key, "string", fmt::format("{{{:g},{:g}}}", numbers.front() * factor, numbers.back() * factor));
}

/// From a tone or "#rrggbb", and after a comma the opacity.
std::string colorEntry(const Element& recipe, std::string_view key, const Palette& palette) {
    const auto text = recipe.optional(key, "light");
    const auto pieces = engine::split(text, ',');
    // The palette is asked first, so a tone's name wins over reading the text as a colour.
    const auto tone = palette.tones.find(pieces[0]);
    const auto color = tone != palette.tones.end() ? tone->second : Color::parse(pieces[0]);
    const auto opacity = pieces.size() > 1 ? engine::parseNumber<float>(pieces[1]) : 1.F;
    if (!color || !opacity || pieces.size() > 2) recipe.origin.fail("'{}' is not like 'glow' or '#ffa020,0.5'", text);
    std::vector<long> bytes;
    // "#ffa020,0.5" gives {255,160,32,128}: 127.5 is rounded up. The opacity comes from the text
    // alone, never from the tone.
    for (const float channel : {color->r, color->g, color->b, *opacity}) bytes.push_back(std::lround(channel * 255));
    return entry(key, "string", fmt::format("{{{}}}", fmt::join(bytes, ",")));
}

}  // namespace

std::string particleFile(const Element& recipe, const ArtLibrary& art) {
    recipe.allowOnly({"name",   "picture", "palette",     "scale",     "count",   "duration", "life",
                      "area",   "radius",  "angle",       "speed",     "drag",    "gravity",  "size",
                      "growth", "spin",    "start_color", "end_color", "fade_in", "additive"});
    // Checked up front, because the loops below would silently skip a missing number.
    for (const auto* needed : {"count", "life", "size"}) recipe.required(needed);
    const auto& picture = recipe.required("picture");
    if (std::ranges::count(art.pictures(), picture, &Recipe::name) == 0)
        recipe.origin.fail("no picture is named '{}'", picture);

    auto text = entry("picture", "string", picture);
    for (const auto* key : {"count", "duration", "drag", "growth", "fade_in", "additive"}) {
        // Runs once for a given number and not at all for a missing one.
        for (const double number : numbersOf(recipe, key, 1)) text += entry(key, "real", number);
    }
    for (const auto* key : {"life", "angle", "spin"}) text += pairEntry(recipe, key, 1);
    const double scale = numberOf(recipe, "scale", 1, 0.01, 100);
    // Only lengths follow the scale, so an effect of twice the size keeps its timing, angles and
    // count. A size of "10,20" at scale 2 is written as {20,40}.
    for (const auto* key : {"area", "radius", "speed", "gravity", "size"}) text += pairEntry(recipe, key, scale);
    const auto palette = art.palette(recipe.optional("palette", "gold"), recipe.origin);
    for (const auto* key : {"start_color", "end_color"}) text += colorEntry(recipe, key, palette);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n" + text + "</dict></plist>\n";
}

}  // namespace bake
