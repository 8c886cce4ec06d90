#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace korvane::result {

/// Moves each of the nodes by the offset.
void moveAll(const std::vector<Ref<Node>>& nodes, Vec2 offset);

}  // namespace korvane::result
