/*
 * Plans the files that reach the output unchanged: layouts, the settings and links to the fonts.
 */
#include "tools/bake/stages/CopyStage.h"

namespace bake {
namespace {

void addFont(Plan& plan, const std::string& name, const Path& font) {
    const Origin origin{font.string()};
    if (!std::filesystem::exists(font)) origin.fail("no such font; scripts/setup installs it");
    // Absolute, because a relative link would be resolved from the folder it lies in.
    plan.add(name, {.origin = origin, .link = std::filesystem::absolute(font)});
}

}  // namespace

void CopyStage::plan(const Workshop& workshop, Plan& plan) const {
    for (const auto& file : workshop.sources.under("layouts", ".xml")) {
        // Captures a copy, as the job outlives the list being walked.
        const auto copy_if_well_formed = [file] {
            // Parsed only so that a broken layout fails the bake; the result is dropped.
            Element::load(file);
            return file.read();
        };
        plan.add(std::string(file.below("layouts")), {file.origin(), file.read(), copy_if_well_formed});
    }
    for (const auto& file : workshop.sources.all()) {
        // Compares the whole name, so only a file directly in a source folder counts.
        if (file.name == "settings.json") plan.addContent(file.name, file.origin(), file.read());
    }
    addFont(plan, "fonts/main.ttc", workshop.options.main_font);
    addFont(plan, "fonts/arial.ttf", workshop.options.main_font);
    addFont(plan, "fonts/fallback.ttf", workshop.options.fallback_font);
}

}  // namespace bake
