#pragma once

#include <string>

#include "tools/bake/Options.h"
#include "tools/bake/art/Canvas.h"

namespace bake {

/// The pictures whose names match, side by side with their names and in both languages, for judging art by eye.
/// The pattern may hold `*` and lists in braces.
Canvas contactSheet(const Options& options, const std::string& pattern);

/// Every PNG picture in the folder, by name, small and six to a row with its name beneath: a look over many screens.
Canvas screensSheet(const Options& options, const engine::Path& folder);

}  // namespace bake
