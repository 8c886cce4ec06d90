#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/widget/Panel.h"

namespace engine {

/// Gives the text to show in place of one that a layout holds.
using Translator = std::function<std::string(const std::string&)>;

/// Builds the nodes of a layout file, as docs/layouts.md describes them; "TopBar.csb" reads `TopBar.xml`.
/// A missing or faulty file throws, with the file's name and the line.
Ref<Panel> loadLayout(std::string_view name, const Translator& translate = {});

bool layoutExists(std::string_view name);

}  // namespace engine
