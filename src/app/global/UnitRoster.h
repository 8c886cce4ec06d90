#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/csv/CSVTables.h"
#include "app/global/RecordList.h"

namespace korvane {

/// A type of carrier or pet, and the figure that shows it.
struct UnitArmature {
    int id = 0;
    std::string resource_name;
};

/// One player's carriers or pets, which follow the same rules. `type_id` reads a unit's id in the table of `TableRow`.
template <class Info, auto type_id, class TableRow>
class UnitRoster : public RecordList<Info, &Info::id> {
public:
    /// By instance id or by type.
    Record<Info> get(std::int64_t key) const {
        return this->findIf([key](const Info& unit) { return unit.id() == key || (unit.*type_id)() == key; });
    }

    /// Whether the unit that a type presupposes, if any, is here and has the level needed.
    bool unlocks(const TableRow& row) const {
        if (row->preposing_id() <= 0 || row->preposing_lv() <= 0) return true;
        const auto unit = get(row->preposing_id());
        return unit && unit->level() >= row->preposing_lv();
    }

    /// The row of a type as it is first made.
    static TableRow firstRow(int id) { return csv<TableRow>(id, kFirstStar, kFirstQuality); }
    static UnitArmature armature(int id) { return {id, firstRow(id)->resource_name()}; }

    /// Every type of the table, by rising id.
    static std::vector<UnitArmature> armatures() {
        std::vector<UnitArmature> types;
        for (const auto& row : csvAll<TableRow>()) {
            const auto place = std::ranges::lower_bound(types, row->id(), {}, &UnitArmature::id);
            if (place == types.end() || place->id != row->id()) types.insert(place, {row->id(), row->resource_name()});
        }
        return types;
    }

private:
    static constexpr int kFirstStar = 1;
    static constexpr int kFirstQuality = 10;
};

}  // namespace korvane
