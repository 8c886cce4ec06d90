#pragma once

#include <string_view>

#include "engine/action/Actions.h"

namespace korvane::result {

/// A quick flash over the node, and a slow one after it.
void flash(Ref<Node> node, std::string_view picture);

/// How a star or a stamp comes down on the page.
Action slam(double shrink_seconds, double scale);

}  // namespace korvane::result
