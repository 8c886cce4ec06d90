#pragma once

#include <functional>

#include "app/Prelude.h"
#include "engine/scene/Node.h"

namespace korvane {

/// Puts the backdrop, its light and the logo behind all else in the login scene, and returns the logo.
/// `on_logo_end` is called when that has landed.
Ref<Node> addTitleArt(Node& scene, std::function<void()> on_logo_end);

}  // namespace korvane
