#pragma once

#include <cstdint>

#include "app/comm/Holdings.h"

namespace korvane {

/// One item of a price, beside what the player has of it.
struct CostEntry {
    static CostEntry of(int item_id, int needed, const Holdings& holdings) {
        const auto held = holdings(item_id);
        return {item_id, needed, held, needed <= held};
    }

    bool operator==(const CostEntry&) const = default;

    int item_id = 0;
    int item_num = 0;
    std::int64_t has_num = 0;
    bool enough = false;
};

}  // namespace korvane
