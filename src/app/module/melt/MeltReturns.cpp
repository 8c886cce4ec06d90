/*
 * Computes the materials of splits, resets and tower floors as maps keyed by item id, so that
 * several sources of one item merge into one entry. It also picks and orders the bag's pieces for
 * a split and ranks them by quality. The functions keep no state of their own: they read the
 * tables, the bag or their arguments and return new values.
 */
#include "app/module/melt/MeltReturns.h"

#include <algorithm>

#include "app/comm/EquipRules.h"
#include "app/comm/Rewards.h"
#include "app/config/Constants.h"
#include "app/csv/CSVTables.h"
#include "app/csv/rows/EquipRow.h"
#include "app/csv/rows/ItemRow.h"
#include "app/csv/rows/TowerRewardsRow.h"
#include "app/global/ItemManager.h"

namespace korvane::melt {
namespace {

constexpr int kGreen = 10;
constexpr int kGrade = 10;
constexpr int kTowerSlots = 10;
/// Coins that a tower floor pays by the player's level.
constexpr int kCoinsByLevel = 8;

// An item without a row counts as quality 0, so it sorts among the lowest and never triggers the
// question about better pieces.
int qualityOf(int item_id) {
    const auto item = csv<ItemRow>(item_id);
    return item ? item->quality() : 0;
}

}  // namespace

Records<LogicMsg_pb::ItemInfo> splittablePieces() {
    auto pieces = state::item().getBagItems(BagTabType::EQUIP);
    std::erase_if(pieces, [](const auto& piece) {
        const auto equip = csv<EquipRow>(piece->item_id());
        return !equip || equip->can_split() == 0;
    });
    // The sort is stable, so pieces of equal quality keep their order in the bag.
    std::ranges::stable_sort(pieces, {}, [](const auto& piece) { return qualityOf(piece->item_id()); });
    return pieces;
}

SplitChoice quickFill(const Records<LogicMsg_pb::ItemInfo>& pieces) {
    SplitChoice choice;
    // Stops at the shorter of the two: three pieces fill the first three slots and leave the rest
    // empty.
    for (std::size_t i = 0; i < pieces.size() && i < choice.slots.size(); ++i) choice.slots[i] = *pieces[i];
    return choice;
}

std::map<int, Range> splitPreview(const SplitChoice& choice) {
    std::map<int, Range> totals;
    for (const auto& slot : choice.slots) {
        if (!slot) continue;
        const auto equip = csv<EquipRow>(slot->item_id());
        if (!equip) continue;
        // Ranges add up end by end: two pieces that each drop 2 to 5 of an item give 4 to 10.
        for (const auto& drop : helper::logic::getTreasureRewards(equip->random_id())) {
            totals[drop.item_id].least += drop.item_num;
            totals[drop.item_id].most += drop.item_max;
        }
        const auto stones = EquipRules::refineStonesSpent(slot->item_id(), slot->equip_info().refine_lv());
        if (stones.item_id != 0 && slot->equip_info().refine_lv() > 1 && !equip->refine_stone_cost().empty()) {
            auto& range = totals[stones.item_id];
            // Refunded stones are a fixed number, so both ends rise alike: a range of 1 to 3 with
            // 4 stones becomes 5 to 7.
            range.least += stones.count;
            range.most += stones.count;
        }
    }
    return totals;
}

std::map<int, std::int64_t> resetReturns(int gun_id, int star, int level) {
    std::map<int, std::int64_t> totals;
    for (const auto& goods : EquipRules::gunResetReturns(gun_id, star, level)) totals[goods.item_id] += goods.count;
    // Filtered after the summing, so an item is judged by its total and not by single entries.
    std::erase_if(totals, [](const auto& total) { return total.second <= 0; });
    return totals;
}

std::map<int, std::int64_t> towerRewards(int reward_id, int player_level) {
    std::map<int, std::int64_t> totals;
    const auto row = csv<TowerRewardsRow>(reward_id);
    if (!row) return totals;
    for (int slot = 1; slot <= kTowerSlots; ++slot) {
        const int item_id = row->cell("item_id{}", slot).integerOr(0);
        // Id 0 means an unused slot; the loop goes on, since a later slot may be filled.
        if (item_id == 0) continue;
        const std::int64_t count = row->cell("item_count{}", slot).integerOr(0);
        // The count is already 64 bits wide when multiplied: 500 coins at level 40 give 20000, and
        // other items ignore the level.
        totals[item_id] += item_id == kCoinsByLevel ? count * player_level : count;
    }
    std::erase_if(totals, [](const auto& total) { return total.second <= 0; });
    return totals;
}

std::map<int, std::int64_t> splitResult(const ConfigMsg_pb::MissionRewardList& reply) {
    std::map<int, std::int64_t> totals;
    for (const auto& entry : reply.list()) {
        if (entry.has_type_id() && entry.num() > 0) totals[entry.type_id()] += entry.num();
    }
    return totals;
}

bool hasBlueOrBetter(const SplitChoice& choice) {
    return std::ranges::any_of(choice.slots,
                               [](const auto& slot) { return slot && qualityOf(slot->item_id()) > kGreen; });
}

int qualityGrade(int quality) {
    // Negative qualities are raised to 0 first, so -5 and 9 both give grade 0, while 21 gives 2.
    return std::max(quality, 0) / kGrade;
}

}  // namespace korvane::melt
