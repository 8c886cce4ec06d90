#pragma once

#include <vector>

#include "app/Prelude.h"

/// The glow of a unit's five stars.
namespace korvane::helper::action {

/// With the game switch `SHOW_STAR5_EFFECT`, the star light on each image of a star row whose unit has five stars or
/// more; taken off again from an image reused for a unit with fewer.
void glowFiveStars(const std::vector<Ref<Node>>& images, int star);

}  // namespace korvane::helper::action
