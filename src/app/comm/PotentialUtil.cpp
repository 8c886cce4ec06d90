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
    return costOf(node, level, caclCostGrow(node->money(), node->money_grow(), level), 0, holdings);
}

Cost calcSuperCost(const PotentialRow& layer, const Holdings& holdings) {
    return costOf(layer, 1, layer->money(), layer->point(), holdings);
}

}  // namespace korvane::PotentialUtil
