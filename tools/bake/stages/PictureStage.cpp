/*
 * Plans the loose pictures first, then `insets.json`, then the sheets that group the pictures.
 * Painting happens in jobs, which hold references into the workshop's art instead of copies. A
 * sheet's frames are read back from the loose files in the output folder, so those must be written
 * before a frame is loaded.
 */
#include "tools/bake/stages/PictureStage.h"

#include <fmt/ranges.h>

#include "engine/base/Strings.h"
#include "tools/bake/art/Sheet.h"
#include "tools/bake/core/Names.h"

namespace bake {
namespace {

void addPicture(const Workshop& workshop, Plan& plan, const Recipe& recipe, Language language) {
    const bool is_jpeg = recipe.name.ends_with(".jpg");
    if (!is_jpeg && !recipe.name.ends_with(".png")) recipe.origin.fail("'{}' is no .png or .jpg name", recipe.name);
    // The job runs after `addPicture` has returned, so `workshop` and `recipe` are held by
    // reference and must stay in place until then.
    const auto make = [&workshop, &recipe, language, is_jpeg] {
        const auto canvas = workshop.painter.paint(recipe, language);
        return is_jpeg ? canvas.jpeg() : canvas.png();
    };
    plan.add(localName(recipe.name, language), {recipe.origin, recipe.fingerprint, make});
}

std::string insetsJson(const std::vector<Recipe>& pictures) {
    std::vector<std::string> entries;
    for (const auto& recipe : pictures) {
        // Pictures without insets are left out. One with them becomes an entry such as `"a.png":
        // [1, 2, 3, 4]`.
        if (recipe.insets) entries.push_back(fmt::format("\"{}\": [{}]", recipe.name, fmt::join(*recipe.insets, ", ")));
    }
    return fmt::format("{{\n{}\n}}\n", fmt::join(entries, ",\n"));
}

/// A frame that reads the loose picture, which is cheaper than painting it again.
Frame bakedFrame(const Workshop& workshop, const Recipe& recipe) {
    return {recipe, [&workshop, &recipe](Language language) {
                // A picture without words is planned under its Chinese name alone, so both
                // languages must read that one file.
                const auto name = localName(recipe.name, recipe.worded ? language : Language::Chinese);
                return Canvas::decode(engine::readFile(workshop.options.output / name));
            }};
}

std::vector<std::string> patternsOf(const Element& declaration) {
    std::vector<std::string> patterns;
    for (const auto word : engine::split(declaration.required("pictures"), ' ')) {
        if (word.empty()) continue;
        for (auto& pattern : expandNames(word, declaration.origin)) patterns.push_back(std::move(pattern.name));
    }
    return patterns;
}

/// Declarations of one name add up, so that a feature can put its pictures into a common sheet.
std::map<std::string, Sheet> gatherSheets(const Workshop& workshop) {
    std::map<std::string, Sheet> sheets;
    // The keys view the recipes' own names, and the value is the sheet that took the picture
    // first.
    std::map<std::string_view, std::string> sheet_of;
    for (const auto& declaration : workshop.art.sheets()) {
        declaration.allowOnly({"name", "pictures", "pages"});
        const auto& name = declaration.required("name");
        auto& sheet = sheets.try_emplace(name, Sheet{name, declaration.origin}).first->second;
        const auto pages = engine::parseNumber<int>(declaration.optional("pages", "0"));
        if (!pages || *pages < 0) declaration.origin.fail("'pages' is not a count");
        // The largest count among declarations of one name wins: 2 and then 3 give 3, and a
        // missing `pages` counts as 0.
        sheet.pages = std::max(sheet.pages, *pages);
        for (const auto& pattern : patternsOf(declaration)) {
            bool matched = false;
            for (const auto& recipe : workshop.art.pictures()) {
                if (!matchesWildcard(pattern, recipe.name)) continue;
                matched = true;
                // `emplace` leaves an earlier home in place. A picture matched twice for the same
                // sheet is therefore added once, while a match for a second sheet is an error.
                const auto [home, is_new] = sheet_of.emplace(recipe.name, name);
                if (is_new) sheet.frames.push_back(bakedFrame(workshop, recipe));
                if (home->second != name)
                    declaration.origin.fail("'{}' is already in the sheet '{}'", recipe.name, home->second);
            }
            if (!matched) declaration.origin.fail("no picture is named '{}'", pattern);
        }
    }
    return sheets;
}

}  // namespace

void PictureStage::plan(const Workshop& workshop, Plan& plan) const {
    for (const auto& recipe : workshop.art.pictures()) {
        addPicture(workshop, plan, recipe, Language::Chinese);
        if (recipe.worded) addPicture(workshop, plan, recipe, Language::English);
    }
    plan.addContent("insets.json", {"the art"}, insetsJson(workshop.art.pictures()));
    for (const auto& [name, sheet] : gatherSheets(workshop)) sheet.addTo(plan);
}

}  // namespace bake
