#include "app/comm/Purchases.h"

#include <cmath>

#include "app/csv/rows/ItemRow.h"
#include "app/protobuf/Base.pb.h"

namespace korvane {

std::int64_t pointBuyPrice(const Base_pb::Int32IDValueArray& items) {
    // In binary, 50 × 1.1 is a hair above 55, which must not cost another diamond.
    constexpr double kSlack = 1e-6;
    double price = 0;
    for (const auto& item : items.array()) price += item.value() * csv<ItemRow>(item.id())->buy_point();
    return static_cast<std::int64_t>(std::ceil(price - kSlack));
}

std::int64_t pointBuyPrice(int item_id, int count) {
    Base_pb::Int32IDValueArray items;
    auto& item = *items.add_array();
    item.set_id(item_id);
    item.set_value(count);
    return pointBuyPrice(items);
}

}  // namespace korvane
