/*
 * Answers what equipment costs, gives and returns, by looking up the design tables anew on each
 * call and changing nothing that the caller owns. Item ids lead to rows, rows to per-level lists
 * or numbered columns, and `stepEntry` and `addGoods` turn those into amounts. A missing row ends
 * in a zero, an empty result or an absent optional, so callers need not check ids first. Refining
 * goes through `refinable`, which decides in one place whether an item can be refined.
 */
#include "app/comm/EquipRules.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

#include "app/comm/Bounds.h"
#include "app/comm/GunUtil.h"
#include "app/csv/rows/EquipPosUpRow.h"
#include "app/csv/rows/EquipRow.h"
#include "app/csv/rows/EquipSuitRow.h"
#include "app/csv/rows/GunRow.h"
#include "app/csv/rows/ItemRow.h"

namespace korvane::EquipRules {
namespace {

/// The column keys of the attribute types 1 to 7.
constexpr std::array<std::string_view, 7> kAttributeKeys{"phy_atk", "phy_def", "eng_atk",  "eng_def",
                                                         "max_hp",  "crit",    "anti_crit"};
constexpr int kRandomAttributes = 5;
constexpr int kSuitBonuses = 3;
constexpr int kGunCostSlots = 4;

/// The entry of a per-level list for the step from `level`, counted from 1; 0 past its end.
int stepEntry(const std::vector<int>& list, int level) {
    // The list is indexed from 0 but levels count from 1, so the step from level 1 reads the first
    // entry. Level 0 and levels past the end give 0, which `addGoods` then drops.
    return level >= 1 && level <= std::ssize(list) ? list[level - 1] : 0;
}

void addGoods(std::vector<Goods>& goods, int item_id, std::int64_t count) {
    if (item_id <= 0 || count <= 0) return;
    auto held = std::ranges::find(goods, item_id, &Goods::item_id);
    // An item already listed gains count instead of a second entry, so a price that names the same
    // item in two places shows its true total.
    if (held == goods.end()) held = goods.insert(held, {item_id});
    held->count += count;
}

EquipRow refinable(int item_id) {
    const auto row = csv<EquipRow>(item_id);
    // An item whose maximum refine level is 0 gets an empty row, so callers treat it just like an
    // unknown item.
    return row && row->refine_lv_max() > 0 ? row : EquipRow();
}

}  // namespace

int slotLevel(const LogicMsg_pb::MercenaryInfo& hero, int slot) {
    // The list need not hold each slot; one that is absent counts as level 0.
    for (const auto& pos : hero.equip_pos_list().list()) {
        if (pos.pos() == slot) return pos.lv();
    }
    return 0;
}

int slotOf(int item_id) {
    const auto row = csv<EquipRow>(item_id);
    return row ? row->equip_pos() : 0;
}

int qualityOf(int item_id) {
    const auto row = csv<ItemRow>(item_id);
    return row ? row->quality() : 0;
}

int bonusQuality(int quality) {
    // Integer division drops the last digit, so quality 35 reads the columns of quality 30.
    return quality / 10 * 10;
}

int slotBonus(int pos, int level, int attribute, int quality) {
    if (attribute < 1 || attribute > std::ssize(kAttributeKeys)) return 0;
    const auto row = csv<EquipPosUpRow>(pos, level);
    // The column name is built from the attribute's key and the rounded quality: attribute 2 at
    // quality 35 reads "phy_def_30". A missing or unreadable cell counts as no bonus.
    return row ? row->cell("{}_{}", kAttributeKeys[attribute - 1], bonusQuality(quality)).integerOr(0) : 0;
}

std::optional<EnhanceCost> enhanceCost(int pos, int level) {
    // The price stands in the row of the level being reached, not the current one: going from 4 to
    // 5 reads row 5. No such row means that the slot is at its top.
    const auto next = csv<EquipPosUpRow>(pos, nextOf(level));
    if (!next) return std::nullopt;
    return EnhanceCost{next->stone_id(), next->stone_count(), next->money()};
}

int firstRefineLevel(int item_id) {
    const auto row = refinable(item_id);
    return row ? row->refine_lv_min() : 0;
}

std::optional<std::vector<Goods>> refineCost(int item_id, int refine_lv) {
    const auto row = refinable(item_id);
    // Absent means that no further step exists; an empty list is different, a step that exists but
    // has no cost listed.
    if (!row || refine_lv >= row->refine_lv_max()) return std::nullopt;
    std::vector<Goods> cost;
    addGoods(cost, row->refine_stone(), stepEntry(row->refine_stone_cost(), refine_lv));
    addGoods(cost, row->refine_item(), stepEntry(row->refine_item_cost(), refine_lv));
    addGoods(cost, row->refine_equip_id(), stepEntry(row->refine_equip_cost(), refine_lv));
    return cost;
}

Base_pb::AttributeAddList refineAttributes(int item_id, int refine_lv) {
    Base_pb::AttributeAddList attributes;
    const auto row = refinable(item_id);
    if (!row) return attributes;
    for (int k = 1; k <= kRandomAttributes; ++k) {
        const int type = row->cell("add_type{}", k).integerOr(0);
        const auto counts = row->cell("add_count{}", k);
        // Each attribute has one type for all levels, while its count cell holds a list with one
        // value per refine level, read with the same offset as the costs.
        const int value = counts ? stepEntry(counts.ints(), refine_lv) : 0;
        if (type <= 0 || value <= 0) continue;
        auto& attribute = *attributes.add_list();
        attribute.set_type(type);
        attribute.set_value(value);
        attribute.set_lv(refine_lv);
    }
    return attributes;
}

Goods refineStonesSpent(int item_id, int refine_lv) {
    const auto row = csv<EquipRow>(item_id);
    if (!row || row->refine_stone() <= 0) return {};
    const auto costs = row->refine_stone_cost();
    std::int64_t sum = 0;
    // Sums the steps already taken, so the current level's own step is left out: level 4 adds
    // entries 1 to 3. Levels beyond the list add nothing.
    for (int level = 1; level < refine_lv && level <= std::ssize(costs); ++level) sum += costs[level - 1];
    return {row->refine_stone(), sum};
}

std::optional<QualityUp> qualityUpOf(int item_id) {
    const auto item = csv<ItemRow>(item_id);
    const auto row = csv<EquipRow>(item_id);
    if (!item || !row || item->quality() != kRisingQuality || row->update_id() <= 0) return std::nullopt;
    // The target must exist both as equipment and as an item, or the rise is not offered at all.
    if (!csv<EquipRow>(row->update_id()) || !csv<ItemRow>(row->update_id())) return std::nullopt;
    QualityUp up{row->update_id(), {}, row->quality_up_money()};
    const auto ids = row->need_piece_id();
    const auto counts = row->need_piece_count();
    // Ids and counts are paired by position; if one list is longer, its surplus is ignored.
    for (std::size_t i = 0; i < std::min(ids.size(), counts.size()); ++i) addGoods(up.pieces, ids[i], counts[i]);
    return up;
}

int feedingExp(int item_id) {
    const auto row = csv<EquipRow>(item_id);
    // Equipment in the regular slots is worth nothing as feed; only positions beyond them carry
    // experience.
    return row && row->equip_pos() > kRegularSlots ? row->exp() : 0;
}

Accessory feedAccessory(int item_id, int stored_exp, std::int64_t added_exp) {
    auto exp = std::int64_t{stored_exp} + std::max<std::int64_t>(added_exp, 0);
    auto row = csv<EquipRow>(item_id);
    // Each rise pays the current row's `up_exp` and moves to the next row, so one feeding can rise
    // several times. With prices of 100 and 300, 50 stored and 200 added make 250: one rise, with
    // 150 left. A target without a row stops the climb.
    while (row && row->update_id() > 0 && csv<EquipRow>(row->update_id()) && exp >= row->up_exp()) {
        exp -= row->up_exp();
        row = csv<EquipRow>(row->update_id());
    }
    if (!row) return {item_id, stored_exp};
    // At the last form nothing can be bought any more, so experience is kept only up to that row's
    // `up_exp`.
    if (row->update_id() <= 0) exp = std::min<std::int64_t>(exp, row->up_exp());
    return {row->id(), static_cast<int>(std::min<std::int64_t>(exp, std::numeric_limits<int>::max()))};
}

std::optional<int> suitOf(int item_id) {
    for (int id = 1; id <= kLastSuit; ++id) {
        const auto suit = csv<EquipSuitRow>(id);
        // Ids without a row are skipped, and the lowest matching suit wins.
        if (suit && std::ranges::count(suit->equips(), item_id) > 0) return id;
    }
    return std::nullopt;
}

std::vector<SuitBonus> suitBonuses(int suit_id, int worn) {
    std::vector<SuitBonus> bonuses;
    const auto suit = csv<EquipSuitRow>(suit_id);
    if (!suit) return bonuses;
    // Bonuses accumulate: three worn members give those of two and of three. The smallest set that
    // counts is two, and `worn` above the regular slots adds nothing.
    for (int members = 2; members <= std::min(worn, kRegularSlots); ++members) {
        for (int k = 1; k <= kSuitBonuses; ++k) {
            const int attribute = suit->cell("count{}_{}", members, k).integerOr(0);
            if (attribute <= 0) continue;
            bonuses.push_back({attribute, suit->cell("count{}_{}_value", members, k).integerOr(0),
                               suit->cell("count{}_{}_percent", members, k).integerOr(0)});
        }
    }
    return bonuses;
}

std::vector<Goods> gunResetReturns(int gun_id, int star, int enhance) {
    std::vector<Goods> returns;
    const auto gun = csv<GunRow>(gun_id, star);
    if (!gun) return returns;
    // Adds up what each level from 1 to `enhance` cost, merged per item by `addGoods`. A level
    // without a row returns nothing but does not stop the sum.
    for (int level = 1; level <= enhance; ++level) {
        const auto row = GunUtil::increaseRow(gun_id, gun->series(), level);
        if (!row) continue;
        for (int slot = 1; slot <= kGunCostSlots; ++slot) {
            addGoods(returns, row->cell("item{}", slot).integer(), row->cell("num{}", slot).integer());
        }
    }
    return returns;
}

std::optional<Compose> composeOf(int source_id, int results) {
    const auto source = csv<ItemRow>(source_id);
    if (!source || source->mixture_id() <= 0 || source->mixture_count() <= 0 || results <= 0) return std::nullopt;
    // A source that needs 3 per result takes 12 for 4 results; the product is widened first so
    // that it cannot overflow an int.
    return Compose{{source_id, std::int64_t{source->mixture_count()} * results}, {source->mixture_id(), results}};
}

int composeMax(std::int64_t held, int mixture_count) {
    if (mixture_count <= 0 || held <= 0) return 0;
    // Leftovers are dropped: 17 held at 5 each make 3.
    return static_cast<int>(std::min<std::int64_t>(held / mixture_count, std::numeric_limits<int>::max()));
}

std::int64_t saleValue(int price, int count) {
    // Widened before multiplying, so a large stack keeps its full value; a price or count that is
    // not positive sells for 0.
    return price > 0 && count > 0 ? std::int64_t{price} * count : 0;
}

}  // namespace korvane::EquipRules
