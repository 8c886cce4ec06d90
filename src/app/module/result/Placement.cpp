/*
 * Shifts nodes relative to where they stand, so repeated calls add up.
 */
#include "app/module/result/Placement.h"

namespace korvane::result {

void moveAll(const std::vector<Ref<Node>>& nodes, Vec2 offset) {
    for (const auto& node : nodes) node->pos(node->pos() + offset);
}

}  // namespace korvane::result
