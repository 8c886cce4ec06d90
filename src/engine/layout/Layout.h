#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/widget/Panel.h"

namespace engine {

/// Gives the text to show in place of one that a layout holds.
using Translator = std::function<std::string(const std::string&)>;
/// The same, told where the text stands: the names of the nodes from the layout's top down to the text's own, joined
/// by "/". A node without a name stands in it as its element, such as "Text".
using PlacedTranslator = std::function<std::string(const std::string& text, const std::string& path)>;

/// A layout's word that a node lies over others on purpose, with the reason; tools that look for overlaps pass it by.
struct DeliberateOverlap {
    std::string reason;
    /// Whether it lies there only for a moment, as an effect does: what stands behind words is read without it.
    bool passing = false;
};

/// Builds the nodes of a layout file, as docs/layouts.md describes them; "TopBar.csb" reads `TopBar.xml`.
/// A missing or faulty file throws, with the file's name and the line.
Ref<Panel> loadLayout(std::string_view name, const Translator& translate = {});
Ref<Panel> loadLayout(std::string_view name, const PlacedTranslator& translate);

bool layoutExists(std::string_view name);

}  // namespace engine
