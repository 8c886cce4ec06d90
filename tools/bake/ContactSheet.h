#pragma once

#include <string>

#include "tools/bake/Options.h"
#include "tools/bake/art/Canvas.h"

namespace bake {

/// The pictures whose names match, side by side with their names and in both languages, for judging art by eye.
/// The pattern may hold `*` and lists in braces.
Canvas contactSheet(const Options& options, const std::string& pattern);

}  // namespace bake
