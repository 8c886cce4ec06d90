#pragma once

#include <string>

#include "app/comm/Holdings.h"
#include "app/csv/Row.h"

namespace korvane::helper::logic {

struct SkillCost {
    enum class Type { Diamond, Item, Coin };

    Type cost_type = Type::Coin;
    /// The item or currency that is paid.
    int item_id = 0;
    int cost_num = 0;
    bool is_enough = false;
    std::string icon_path;
    double icon_scale = 1;
};

/// The price of the next level, from a row of `skill` or of `passive`.
SkillCost getSkillCost(const Row& level, const Holdings& holdings);

}  // namespace korvane::helper::logic
