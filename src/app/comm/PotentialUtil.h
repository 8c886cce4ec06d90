#pragma once

#include <vector>

#include "app/comm/CostEntry.h"
#include "app/csv/rows/PotentialNodeRow.h"
#include "app/csv/rows/PotentialRow.h"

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

/// The price of reaching a level; level 1 is the activation.
constexpr int caclCostGrow(int base, int grow, int level) {
    return base + grow * (level - 1);
}

/// The whole bonus of a node at a level.
constexpr int caclValueGrow(int base, int grow, int level) {
    return base * level + grow * ((level - 1) * level / 2);
}

/// The price of taking a node to `level`.
Cost calcNormalCost(const PotentialNodeRow& node, int level, const Holdings& holdings);
/// The price of breaking through a layer.
Cost calcSuperCost(const PotentialRow& layer, const Holdings& holdings);

}  // namespace korvane::PotentialUtil
