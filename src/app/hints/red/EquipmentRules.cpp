/*
 * Decides when a hero's gear deserves a red hint: a better piece to wear, a slot to strengthen, or
 * a worn piece to raise or refine. EquipCheck gathers the hints of one slot through isLit,
 * hasEquipmentToTend runs over the regular slots of a hero, and EquipUp over the unlocked heroes.
 * Slots count from 1, and those above kRegularSlots follow rules of their own.
 */
#include "app/csv/rows/EquipPosUpRow.h"
#include "app/csv/rows/EquipRow.h"
#include "app/csv/rows/ItemRow.h"
#include "app/global/HeroManager.h"
#include "app/hints/red/RuleTerms.h"

namespace korvane::red_rules {
namespace {

constexpr int kRisingQuality = 30;

/// Tests false as well for a piece that is no item.
EquipRow rowOf(const Equipment& piece) {
    // EquipJinCheak reads the item row behind this result without testing it, so the item lookup
    // here must stay.
    return piece && csv<ItemRow>(piece->item_id()) ? csv<EquipRow>(piece->item_id()) : EquipRow();
}

}  // namespace

bool hasEquipmentToTend(std::int64_t hero_id) {
    for (int slot = 1; slot <= HeroManager::kRegularSlots; ++slot) {
        if (isLit(RedTypes::Equip(hero_id, slot))) return true;
    }
    return false;
}

bool BodyUpCheck(std::int64_t hero_id, int slot) {
    const auto hero = state::hero().getHero(hero_id);
    if (!hero || slot < 1 || slot > hero->equip_pos_list().list_size()) return false;
    // The list counts from 0, so slot 1 is entry 0; the range test above has to come first.
    const auto& place = hero->equip_pos_list().list(slot - 1);
    if (!place.has_lv() || place.lv() >= player().level()) return false;
    const auto next = csv<EquipPosUpRow>(place.pos(), nextKey(place.lv()));
    // A slot is strengthened only while it holds a piece, even if stones and money suffice.
    return next && state::hero().onGetEquip(hero_id, place.pos()) && holds(next->stone_id(), next->stone_count()) &&
           player().money() >= next->money();
}

bool EquipCheck(std::int64_t hero_id, int slot) {
    return isLit(RedTypes::EquipChangeNew(hero_id, slot)) || isLit(RedTypes::BodyUp(hero_id, slot)) ||
           (slot <= HeroManager::kRegularSlots && isLit(RedTypes::EquipJin(state::hero().onGetEquip(hero_id, slot))));
}

bool EquipCheckNew(std::int64_t hero_id, int slot) {
    const auto& heroes = state::hero();
    const auto hero = heroes.getHero(hero_id);
    if (!hero) return false;
    // An empty regular slot is lit by anything wearable. An empty slot beyond the regular ones
    // goes through hasBetterEquipment like a filled one.
    const bool bare = slot <= HeroManager::kRegularSlots && !heroes.onGetEquip(hero_id, slot);
    return bare ? !heroes.wearable(*hero, slot).empty() : heroes.hasBetterEquipment(*hero, slot);
}

bool EquipJinCheak(std::int64_t hero_id, int slot) {
    const auto row = rowOf(state::hero().onGetEquip(hero_id, slot));
    // An update_id of -1 marks a piece with nothing to turn into.
    if (!row || csv<ItemRow>(row->id())->quality() != kRisingQuality || row->update_id() == -1) return false;
    const auto pieces = row->need_piece_id();
    const auto counts = row->need_piece_count();
    // Ids and counts are compared pair by pair with holds as the test, so counts of 3 and 1 ask
    // for three of the first id and one of the second. Lists of unequal length fail.
    return std::ranges::equal(pieces, counts, holds);
}

bool EquipUp() {
    return any_of(state::hero().getHeroList(),
                  [](const HeroRecord& hero) { return hero->unlock() != 0 && hasEquipmentToTend(hero->id()); });
}

bool EquipChangeNewCom(const Equipment& worn, const Equipment& candidate) {
    const auto worn_row = rowOf(worn);
    const auto row = rowOf(candidate);
    if (!worn_row || !row || row->equip_pos() != worn_row->equip_pos()) return false;
    if (candidate->use_level() > player().level()) return false;
    // Beyond the regular slots the higher row id wins; elsewhere isBetter compares the two pieces
    // themselves.
    return row->equip_pos() > HeroManager::kRegularSlots ? row->id() > worn_row->id()
                                                         : HeroManager::isBetter(*candidate, *worn);
}

bool EquipJinJieCheak(const Equipment& worn) {
    const auto row = rowOf(worn);
    // The refining costs come with the piece's own record, so a piece without that part cannot be
    // judged.
    if (!row || !worn->has_equip_info()) return false;
    const auto& next = worn->equip_info();
    return next.refine_lv() < row->refine_lv_max() && holds(next.refine_stone(), next.refine_stone_cost()) &&
           holds(row->refine_equip_id(), next.refine_equip_cost());
}

}  // namespace korvane::red_rules
