#pragma once

#include <cstdint>
#include <vector>

#include "app/comm/Bounds.h"
#include "app/comm/CostEntry.h"
#include "app/csv/rows/PotentialNodeRow.h"
#include "app/csv/rows/PotentialRow.h"
#include "app/protobuf/logic/Hero.pb.h"

/// What the nodes of a hero's potential tree give and cost.
namespace korvane::PotentialUtil {

struct Cost {
    /// Whether all of it can be paid.
    bool enough = false;
    /// Diamonds; only a breakthrough costs any.
    int point = 0;
    bool point_enough = true;
    int money = 0;
    bool money_enough = false;
    std::vector<CostEntry> items;
};

/// The price of reaching a level; level 1 is the activation. The level is the server's, so the price is worked out
/// wider and stops at the bounds of an int.
constexpr int caclCostGrow(int base, int grow, int level) {
    return clampToInt(std::int64_t{base} + std::int64_t{grow} * (std::int64_t{level} - 1));
}

/// The whole bonus of a node at a level, worked out in the same way.
constexpr int caclValueGrow(int base, int grow, int level) {
    const double at = level;
    return clampToInt(base * at + grow * ((at - 1) * at / 2));
}

/// The price of taking a node to `level`.
Cost calcNormalCost(const PotentialNodeRow& node, int level, const Holdings& holdings);
/// The price of breaking through a layer.
Cost calcSuperCost(const PotentialRow& layer, const Holdings& holdings);

/// Where a node of a layer stands. The last node of a layer is its super node, whose break is its only level.
struct NodeState {
    bool operator==(const NodeState&) const = default;

    int level = 0;
    /// 0 for a node without a row, which can never be taken.
    int max_up = 0;
    /// The hero level that opens it: its `potential_node` row's, or the layer's for the super node.
    int open_level = 0;
    bool is_last = false;
    bool is_done = false;
    bool is_active = false;
    /// The first node that is not done, with the one before it done.
    bool is_current = false;
    /// It is the current node, and the hero has the level for it.
    bool can_active = false;
};

/// Of the nodes of a layer, in its order, for a hero at `hero_level`.
std::vector<NodeState> nodeStates(const LogicMsg_pb::PotentialInfo& layer, int hero_level);

}  // namespace korvane::PotentialUtil
