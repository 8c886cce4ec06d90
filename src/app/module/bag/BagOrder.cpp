/*
 * Turns a tab's stacks into the places of the bag's grid in two steps without touching the screen.
 * tabItems filters and sorts for the mode, then gridCells spreads the result over cells and pads
 * it to whole rows.
 */
#include "app/module/bag/BagOrder.h"

#include <algorithm>

#include "app/comm/EquipRules.h"
#include "app/config/Constants.h"
#include "app/csv/CSVTables.h"
#include "app/csv/rows/EquipRow.h"

namespace korvane::bag {
namespace {

int quality(const Record<Stack>& stack) {
    return EquipRules::qualityOf(stack->item_id());
}

bool splittable(const Record<Stack>& stack) {
    const auto equip = csv<EquipRow>(stack->item_id());
    return equip && equip->can_split() != 0;
}

}  // namespace

Records<Stack> tabItems(int tab, const BagMode& mode, Records<Stack> stacks) {
    if (mode.slot_piece) {
        const int slot = EquipRules::slotOf(*mode.slot_piece);
        std::erase_if(stacks, [slot](const auto& stack) { return EquipRules::slotOf(stack->item_id()) != slot; });
    }
    if (mode.split) std::erase_if(stacks, [](const auto& stack) { return !splittable(stack); });

    const auto newest = [](const auto& a, const auto& b) { return a->id() > b->id(); };
    if (mode.split) {
        // The cheapest first, as the workshop fills its slots.
        std::ranges::stable_sort(stacks, newest);
        // Being stable, this pass keeps the higher id first within a quality: ids 5 and 9 of
        // quality 1 and id 7 of quality 0 come out as 7, 9, 5.
        std::ranges::stable_sort(stacks, {}, quality);
        return stacks;
    }
    std::ranges::stable_sort(stacks, newest);
    if (mode.slot_piece) {
        if (EquipRules::slotOf(*mode.slot_piece) <= EquipRules::kRegularSlots) {
            // Use level decides first, then quality, then score, each from high to low; full ties
            // keep the id order from the sort above.
            std::ranges::stable_sort(stacks, [](const auto& a, const auto& b) {
                if (a->use_level() != b->use_level()) return a->use_level() > b->use_level();
                if (quality(a) != quality(b)) return quality(a) > quality(b);
                return a->equip_info().score() > b->equip_info().score();
            });
        } else {
            std::ranges::stable_sort(stacks, [](const auto& a, const auto& b) { return quality(a) > quality(b); });
        }
    }
    if (tab == static_cast<int>(BagTabType::MATERIAL) && !mode.slot_piece)
        std::ranges::stable_sort(stacks, {}, [](const auto& stack) { return stack->item_id(); });
    return stacks;
}

std::vector<BagCell> gridCells(const Records<Stack>& items, bool star_up, const std::vector<Stack>& chosen) {
    std::vector<BagCell> cells;
    for (const auto& stack : items) {
        if (!star_up) {
            cells.push_back({stack});
            continue;
        }
        const auto taken = std::ranges::count_if(
            chosen, [&](const Stack& unit) { return unit.id() == stack->id() && unit.item_id() == stack->item_id(); });
        // Units already chosen are skipped from the front: a stack of 5 with 2 taken gives units
        // 2, 3 and 4, and one with all taken gives no cell.
        for (int unit = static_cast<int>(taken); unit < stack->item_num(); ++unit) cells.push_back({stack, unit});
    }
    // Rounds up to rows of four: 41 cells need 11 rows and 44 places, while 7 cells are raised to
    // the least of 10 rows and 40 places. The resize thus cuts nothing, and place 0 exists even in
    // an empty bag.
    const auto places = std::max<std::size_t>((cells.size() + kColumns - 1) / kColumns, kLeastRows) * kColumns;
    cells.resize(places);
    return cells;
}

}  // namespace korvane::bag
