/*
 * Turns a medal's row into a list of percent bonuses and a list of flat ones by reading its
 * numbered columns in turn. isTimed is a separate test of the id, which bonusesOf does not apply.
 */
#include "app/comm/TimedMedals.h"

#include <string>
#include <string_view>

#include "app/csv/rows/MedalRow.h"

namespace korvane::TimedMedals {
namespace {

constexpr int kMostColumns = 10;

void addTo(Base_pb::AttributeAddList& list, int type, int value) {
    auto& entry = *list.add_list();
    entry.set_type(type);
    entry.set_value(value);
}

}  // namespace

bool isTimed(int item_id) {
    return item_id == kSpecial || (item_id >= kFirst && item_id <= kLast);
}

Bonuses bonusesOf(int item_id) {
    Bonuses bonuses;
    const auto row = csv<MedalRow>(item_id);
    if (!row) return bonuses;
    for (int n = 1; n <= kMostColumns; ++n) {
        const auto type = row->cell("type_{}", n);
        // The first type cell that tests false ends the scan, so a row must fill its columns
        // without gaps.
        if (!type) break;
        const auto number = [&](std::string_view prefix) {
            const auto cell = row->cell(std::string(prefix) + std::to_string(n));
            return cell ? static_cast<int>(cell.integer()) : 0;
        };
        // A column gives one bonus at most: with per_2 at 500 and value_2 at 30, only the 500 is
        // added.
        if (const int percent = number("per_"); percent > 0) {
            addTo(bonuses.percents, static_cast<int>(type.integer()), percent);
        } else if (const int value = number("value_"); value > 0) {
            addTo(bonuses.adds, static_cast<int>(type.integer()), value);
        }
    }
    return bonuses;
}

}  // namespace korvane::TimedMedals
