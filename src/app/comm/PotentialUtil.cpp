/*
 * Prices a step in a hero's potential tree and works out where each node of a layer stands. Both
 * price functions go through one routine, which checks the diamonds, the money and the item
 * columns of a table row against the holdings passed in. The node states come from a single pass
 * over the layer, where each node depends on the one before it, so the order of the list decides
 * the result.
 */
#include "app/comm/PotentialUtil.h"

#include <algorithm>

#include "app/protobuf/config/ConfigEnums.pb.h"

namespace korvane::PotentialUtil {
namespace {

constexpr int kItemSlots = 4;

/// A table may have fewer item columns, and none for their growth.
Cost costOf(const Row& row, int level, int money, int point, const Holdings& holdings) {
    Cost cost{.point = point,
              .point_enough = point <= holdings(ConfigMsg_pb::REWARD_TYPE_POINT),
              .money = money,
              .money_enough = money <= holdings(ConfigMsg_pb::REWARD_TYPE_MONEY)};
    for (int slot = 1; slot <= kItemSlots; ++slot) {
        const int item_id = row.cell("item_id{}", slot).integerOr(0);
        // An empty or non-positive item cell is skipped, not taken as the end of the columns, so a
        // gap between items does no harm.
        if (item_id <= 0) continue;
        const int count =
            caclCostGrow(row.cell("item_count{}", slot).integer(), row.cell("count_grow{}", slot).integerOr(0), level);
        cost.items.push_back(CostEntry::of(item_id, count, holdings));
    }
    cost.enough = cost.point_enough && cost.money_enough && std::ranges::all_of(cost.items, &CostEntry::enough);
    return cost;
}

}  // namespace

Cost calcNormalCost(const PotentialNodeRow& node, int level, const Holdings& holdings) {
    // With a base of 100 and a growth of 20, level 3 costs 100 + 20 × 2 = 140 money.
    return costOf(node, level, caclCostGrow(node->money(), node->money_grow(), level), 0, holdings);
}

Cost calcSuperCost(const PotentialRow& layer, const Holdings& holdings) {
    // Level 1 cancels the growth, so the items cost their base counts.
    return costOf(layer, 1, layer->money(), layer->point(), holdings);
}

std::vector<NodeState> nodeStates(const LogicMsg_pb::PotentialInfo& layer, int hero_level) {
    const auto& nodes = layer.nodes().list();
    const auto layer_row = csv<PotentialRow>(layer.potential_id());
    std::vector<NodeState> states;
    bool previous_done = true;
    bool current_found = false;
    for (int i = 0; i < nodes.size(); ++i) {
        NodeState state{.level = nodes[i].level(), .is_last = i == nodes.size() - 1};
        if (state.is_last) {
            state.max_up = layer_row ? 1 : 0;
            state.open_level = layer_row ? layer_row->hero_lv() : 0;
        } else if (const auto row = csv<PotentialNodeRow>(layer.potential_id(), nodes[i].node())) {
            state.max_up = row->max_up();
            state.open_level = row->hero_lv();
        }
        // Without the test of `max_up`, a node without a row would count as done at level 0 and
        // let the next one open.
        state.is_done = state.max_up > 0 && state.level >= state.max_up;
        state.is_active = state.level > 0;
        // Node levels of done, open, done, open would give two candidates; `current_found` keeps
        // the first alone.
        state.is_current = !current_found && previous_done && !state.is_done && state.max_up > 0;
        state.can_active = state.is_current && hero_level >= state.open_level;
        current_found = current_found || state.is_current;
        // Set only after `is_current` has read it, so that each node sees its predecessor's state
        // and not its own.
        previous_done = state.is_done;
        states.push_back(state);
    }
    return states;
}

}  // namespace korvane::PotentialUtil
