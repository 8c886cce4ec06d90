/*
 * Maps mine ids to base slots and checks a mine's stock against its table row.
 */
#include "app/comm/FactorySlots.h"

#include <cstdint>

#include "app/csv/rows/BuildingRow.h"

namespace korvane::factory {

std::optional<int> mineSlot(int building_id) {
    // Widened to 64 bits so that extreme ids cannot overflow; id 1003 gives 1003 - 1000 + 2 = 5.
    const auto slot = std::int64_t{building_id} - kFirstMineId + kFirstMineSlot;
    if (slot < kFirstMineSlot || slot > kLastSlot) return std::nullopt;
    return static_cast<int>(slot);
}

bool isWorthEmptying(const LogicMsg_pb::BuildingInfo& mine) {
    constexpr double kWorthShare = 10;
    const auto row = csv<BuildingRow>(mine.building_id(), mine.lv());
    return row && row->max_capacity() != 0 && mine.res_count() * kWorthShare >= row->max_capacity();
}

}  // namespace korvane::factory
