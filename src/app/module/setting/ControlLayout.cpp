/*
 * Turns the stored text of the battle controls' layout into a ControlLayout and back. Loading
 * hands the text to parse, which takes the shared scale and opacity first and then a point for
 * each control, with a range check on each number. An exception on the way is logged and the
 * default layout is returned, so a half-read one never gets out.
 */
#include "app/module/setting/ControlLayout.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Runtime.h"

namespace korvane {

namespace {

using Json = nlohmann::json;

/// Beyond any screen.
constexpr double kFarthest = 10000;

// A value sits in the first element of an array under its key, as in {"common":[{"scale":100}]}.
// Both bounds are allowed, so a scale of 75 or 125 passes; a missing key or a string in place of a
// number throws.
double numberIn(const Json& root, std::string_view key, const char* field, double least, double most) {
    const auto number = root.at(std::string(key)).at(0).at(field).get<double>();
    if (number < least || number > most) fail("the {} of {} is out of range", field, key);
    return number;
}

ControlLayout parse(const std::string& text) {
    const auto root = Json::parse(text);
    ControlLayout layout;
    layout.scale = numberIn(root, "common", "scale", ControlLayout::kSmallestScale, ControlLayout::kLargestScale);
    layout.opacity = numberIn(root, "common", "opacity", 0, 255);
    // Text without the word "skill" may lack both skill buttons, whose positions then stay absent.
    // Once the word occurs, both keys must be there, or the lookup throws.
    const bool predates_skills = text.find("skill") == std::string::npos;
    for (std::size_t i = 0; i < kBattleControls.size(); ++i) {
        const auto key = kBattleControls[i].key;
        if (predates_skills && key.starts_with("skill")) continue;
        const auto coordinate = [&](const char* axis) { return numberIn(root, key, axis, -kFarthest, kFarthest); };
        layout.positions[i] = Vec2(coordinate("x"), coordinate("y"));
    }
    return layout;
}

}  // namespace

ControlLayout ControlLayout::load() {
    const auto text = runtime().storage.get<std::string>(kStorageKey).value_or("");
    try {
        if (!text.empty()) return parse(text);
    } catch (const std::exception& error) {
        log::warning("the stored control layout is damaged: {}", error.what());
    }
    return {};
}

void ControlLayout::save() const {
    Json root;
    // Indexing a new, null value turns it into an array, which gives the one-element form that
    // numberIn reads.
    root["common"][0] = {{"scale", scale}, {"opacity", opacity}};
    for (std::size_t i = 0; i < kBattleControls.size(); ++i) {
        const auto& point = positions[i];
        if (point) root[std::string(kBattleControls[i].key)][0] = {{"x", point->x}, {"y", point->y}};
    }
    runtime().storage.set(kStorageKey, root.dump());
}

}  // namespace korvane
