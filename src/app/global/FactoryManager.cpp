#include "app/global/FactoryManager.h"

#include <algorithm>

#include "app/csv/rows/BuildingRow.h"

namespace korvane {
namespace {

constexpr int kFirstMineSlot = 2;
constexpr int kFirstMineId = 1000;

/// From a tenth of its capacity.
bool isWorthEmptying(const LogicMsg_pb::BuildingInfo& mine) {
    const auto row = csv<BuildingRow>(mine.building_id(), mine.lv());
    return row && row->max_capacity() != 0 && mine.res_count() >= row->max_capacity() / 10.0;
}

}  // namespace

std::optional<LogicMsg_pb::BuildingInfo> FactoryManager::building(int slot) const {
    if (slot == kMainSlot && factory_infor.has_main_building()) return factory_infor.main_building();
    for (const auto& mine : factory_infor.sub_buildings().list()) {
        if (mine.building_id() == kFirstMineId + slot - kFirstMineSlot) return mine;
    }
    return std::nullopt;
}

bool FactoryManager::isResGet() const {
    const auto is_ready = [](const auto& line) { return line.can_collect() != 0; };
    return building(kMainSlot) && (std::ranges::any_of(factory_infor.lines().list(), is_ready) || isResGetGuide());
}

std::optional<int> FactoryManager::indexGetRes() const {
    for (int slot = kMainSlot; slot <= kLastSlot; ++slot) {
        const auto held = building(slot);
        if (!held) return std::nullopt;
        if (slot != kMainSlot && isWorthEmptying(*held)) return slot;
    }
    return kMainSlot;
}

}  // namespace korvane
