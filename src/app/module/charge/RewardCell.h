#pragma once

#include <cstdint>

#include "engine/scene/Node.h"

namespace korvane::charge {

/// An item's icon with its count and tooltip at 0.8 of its size, in a box of that size, for a strip of rewards.
Ref<Node> rewardCell(int item_id, std::int64_t count);

}  // namespace korvane::charge
