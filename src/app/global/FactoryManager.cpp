/*
 * Keeps the last factory record and derives from it whether something waits to be collected.
 */
#include "app/global/FactoryManager.h"

#include <algorithm>
#include <utility>

namespace korvane {

void FactoryManager::setData(const LogicMsg_pb::FactoryInfo& info) {
    factory_infor = info;
    held = true;
    changed.emit();
}

void FactoryManager::setBuildings(const LogicMsg_pb::FactoryInfo& info) {
    // Moved out first, because the assignment below overwrites the lines too.
    auto lines = std::move(*factory_infor.mutable_lines());
    factory_infor = info;
    *factory_infor.mutable_lines() = std::move(lines);
    held = true;
    changed.emit();
}

const LogicMsg_pb::BuildingInfo* FactoryManager::build_infor(int slot) const {
    if (slot == kMainSlot) return factory_infor.has_main_building() ? &factory_infor.main_building() : nullptr;
    for (const auto& mine : factory_infor.sub_buildings().list()) {
        if (factory::mineSlot(mine.building_id()) == slot) return &mine;
    }
    return nullptr;
}

bool FactoryManager::hasBoxWaiting() const {
    return std::ranges::any_of(build_line().list(), [](const auto& line) { return line.can_collect() != 0; });
}

bool FactoryManager::isResGet() const {
    // Without a main building nothing counts as waiting, not even a finished box.
    return build_infor(kMainSlot) && (hasBoxWaiting() || isResGetGuide());
}

std::optional<int> FactoryManager::indexGetRes() const {
    for (int slot = kMainSlot; slot <= kLastSlot; ++slot) {
        const auto* held_building = build_infor(slot);
        // A missing building ends the search even if a later mine is worth emptying.
        // `isResGetGuide` then gives false, as an absent optional compares less than any slot.
        if (!held_building) return std::nullopt;
        if (slot != kMainSlot && factory::isWorthEmptying(*held_building)) return slot;
    }
    return kMainSlot;
}

}  // namespace korvane
