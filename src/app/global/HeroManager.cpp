/*
 * Keeps the player's heroes and those of a viewed player, and answers questions about them by
 * joining the records with the csv tables and with the weapon, item and player managers. Writes to
 * the player's own heroes end by raising `changed`. `createListData` sorts the rows that the
 * searches for the strongest hero, an empty accessory slot and the unchosen starters walk through,
 * so a change to its order changes their answers too. The equipment hints rest on `onGetEquip` for
 * what is worn and on `wearable` for what could be.
 */
#include "app/global/HeroManager.h"

#include <algorithm>
#include <tuple>

#include "app/config/GameConfig.h"
#include "app/config/Lang.h"
#include "app/csv/rows/EquipRow.h"
#include "app/csv/rows/ItemRow.h"
#include "app/global/CommManager.h"
#include "app/global/EquipManager.h"
#include "app/global/GlobalObj.h"
#include "app/global/ItemManager.h"
#include "app/global/PlayerManager.h"
#include "app/global/SceneMemory.h"
#include "app/global/WeaponManager.h"
#include "engine/base/Strings.h"

namespace korvane {
namespace {

using Hero = HeroManager::Hero;
using LogicMsg_pb::ItemInfo;

constexpr int kAccessorySlots = 2;
constexpr int kFirstAccessoryId = 8000;
// Slot 1 takes the ids 8000 to 8019, and slot 2 takes 8020 to 8039.
constexpr int kAccessoryIdsPerSlot = 20;

// An id of 0 means an empty slot. Any number but 1 reads the second slot, so callers must keep to
// 1 and 2.
int accessory(const Hero& hero, int number) {
    return number == 1 ? hero.equip_special_1() : hero.equip_special_2();
}

// A hero without a table row counts as type 0, so rows with an empty `csv` can still be sorted and
// searched.
int typeOf(const MercenaryRow& row) {
    return row ? row->hero_type() : 0;
}

/// Of two heroes that match, the one listed later counts.
Record<Hero> lastMatch(const HeroManager::HeroList& heroes, auto matches) {
    const auto found = heroes.filter(matches);
    return found.empty() ? Record<Hero>() : found.back();
}

// Only a stored value of 0 for the mode counts as fallen. A hero with no entry for it has not
// fallen.
bool hasFallen(const Hero& hero, int mode) {
    return std::ranges::any_of(hero.battle_hps().array(), [&](auto& hp) { return hp.id() == mode && hp.value() == 0; });
}

// False sorts before true, so owned heroes come before missing types and unlocked ones before
// locked ones, then by rising id. Missing types all have id 0, so among them the place in
// `THREE_OPENS` decides. A type outside that list gets the list's length as its place and follows
// the starters, by type.
auto listOrder(const HeroListRow& row) {
    const auto& starters = GameConfig::THREE_OPENS;
    const int type = typeOf(row.csv);
    return std::tuple(row.id_hero <= 0, row.lock, row.id_hero, std::ranges::find(starters, type) - starters.begin(),
                      type);
}

bool fitsSlot(const ItemInfo& item, int slot) {
    const auto row = csv<EquipRow>(item.item_id());
    // The test for an `ItemRow` matters beyond the slot: `isBetter` reads that row of both pieces
    // without checking it.
    return row && row->equip_pos() == slot && csv<ItemRow>(item.item_id());
}

}  // namespace

Record<Hero> HeroManager::getHero(std::int64_t key, bool other) const {
    return lastMatch(getHeroList(other),
                     [key](const Hero& hero) { return hero.id() == key || hero.mercenary_id() == key; });
}

Record<Hero> HeroManager::getHeroByType(int hero_type, bool other) const {
    return lastMatch(getHeroList(other), [hero_type](const Hero& hero) {
        const auto row = csv<MercenaryRow>(hero.mercenary_id());
        return row && row->hero_type() == hero_type;
    });
}

void HeroManager::seHeroList(const LogicMsg_pb::MercenaryInfoList& list, bool other) {
    if (other) return other_hero_list.replace(list);
    hero_list.replace(list);
    // This runs before the signal, so listeners are called only after the equipment manager has
    // been given every hero.
    for (const auto& hero : list.list()) state.equip().setSuitInfor(hero);
    changed.emit();
}

void HeroManager::changeHeroList(const LogicMsg_pb::MercenaryInfoList& list) {
    // A toast that fails must not cost the push.
    guarded(state.hooks.power_clear_group);
    // The toast has to come before `put`, which overwrites the old power that it compares with. A
    // hero not held before gets no toast. Each toast is guarded by itself, so a failure costs
    // neither the merge nor the toasts after it.
    for (const auto& pushed : list.list()) {
        if (const auto held = hero_list.find(pushed.id())) guarded([&] { showPowerChange(*held, pushed); });
        hero_list.put(pushed);
    }
    changed.emit();
}

void HeroManager::showPowerChange(const Hero& held, const Hero& pushed) const {
    const auto row = csv<MercenaryRow>(held.mercenary_id());
    if (!row || held.attrs().power() == pushed.attrs().power() || state.comm().memory<SceneMemory>().isBusy()) return;
    state.hooks.power(LANG("HERO_POWER_CHANGE", {{"name", row->name()}}), held.attrs().power(), pushed.attrs().power());
}

// With `adapt_guns` of "3,1,5", a gun of group 1 gives 2. The parts are compared as text, so a
// part has to be written just as `std::to_string` writes the number.
std::optional<int> HeroManager::isGunAdept(const Hero& hero, const LogicMsg_pb::GunInfo& gun) {
    const auto row = csv<GunRow>(gun.gun_id(), gun.star());
    if (!row) return std::nullopt;
    const auto families = split(hero.adapt_guns(), ',');
    const auto place = std::ranges::find(families, std::to_string(row->gun_group_type()));
    if (place == families.end()) return std::nullopt;
    return place - families.begin() + 1;
}

std::optional<int> HeroManager::isGunAdept(std::int64_t hero_id, std::int64_t gun_id, bool other) const {
    const auto hero = getHero(hero_id, other);
    const auto gun = state.weapon().getGun(gun_id);
    return hero && gun ? isGunAdept(*hero, *gun) : std::nullopt;
}

std::optional<ItemInfo> HeroManager::onGetEquip(std::int64_t hero_id, int slot) const {
    const auto hero = getHero(hero_id);
    if (!hero) return std::nullopt;
    for (const auto& item : hero->equip_list().list()) {
        if (fitsSlot(item, slot)) return item;
    }
    return std::nullopt;
}

std::vector<HeroListRow> HeroManager::createListData(std::optional<int> mode, bool other) const {
    std::vector<HeroListRow> rows;
    for (const auto& hero : getHeroList(other)) {
        rows.push_back({.id_hero = hero->id(),
                        .id = hero->mercenary_id(),
                        .lock = hero->unlock() == 0,
                        .dead = mode && hasFallen(*hero, *mode),
                        .guns = state.weapon().getGunsByHero(hero->id(), other),
                        .csv = csv<MercenaryRow>(hero->mercenary_id())});
    }
    if (!mode) {
        for (const auto& row : csvAll<MercenaryRow>()) {
            // Several table rows can share a `hero_type`. Only the one whose id equals the type
            // stands for it, so a missing type is listed once. Its `id_hero` stays 0 and its
            // `lock` true, which sorts it behind the owned heroes.
            const bool is_base_row = row->id() == row->hero_type();
            if (is_base_row && !getHeroByType(row->id(), other)) rows.push_back({.id = row->id(), .csv = row});
        }
    }
    std::ranges::sort(rows, {}, listOrder);
    return rows;
}

// The index counts every row, also those skipped. Powers of 50, 80 and 80 give index 2, because a
// tie keeps the earlier hero. If no power is above 0, the first row's hero stands with index 1,
// and an empty list gives index 1 without a hero.
HeroManager::Strongest HeroManager::getIndexMaxPower() const {
    Strongest best;
    float best_power = 0;
    int index = 0;
    for (const auto& row : createListData()) {
        const auto hero = hero_list.find(row.id_hero);
        if (++index == 1) best.hero = hero;
        if (!hero || hero->attrs().power() <= best_power) continue;
        best = {index, hero};
        best_power = hero->attrs().power();
    }
    return best;
}

std::optional<std::int64_t> HeroManager::getItem(int slot) const {
    for (const auto& row : createListData()) {
        // A row without the lock comes from an owned hero, as missing types stay locked, so the
        // lookup finds its record.
        if (!row.lock && accessory(*hero_list.find(row.id_hero), slot) == 0) return row.id_hero;
    }
    return std::nullopt;
}

MercenaryRow HeroManager::getPassCsv(int n) const {
    // The list begins with the oldest unlocked hero, which is the one chosen at the start.
    const auto rows = createListData();
    if (rows.empty() || rows.front().lock) return {};
    for (const int type : GameConfig::THREE_OPENS) {
        // The chosen type is passed over before `n` is counted down. If the second of three
        // starters was chosen, `n` = 1 gives the first and `n` = 2 the third. An `n` below 1 never
        // reaches 0 and gives an empty row.
        if (type == typeOf(rows.front().csv) || --n != 0) continue;
        const auto row = std::ranges::find(rows, type, [](const HeroListRow& row) { return typeOf(row.csv); });
        if (row != rows.end()) return row->csv;
    }
    return {};
}

bool HeroManager::isCanUpLevel(std::int64_t hero_id) const {
    const auto hero = getHero(hero_id);
    return hero && hero->level() < state.player().level() && state.item().isHaveItem(ConfigMsg_pb::ITEM_TYPE_HERO_EXP);
}

EquipHint HeroManager::isCanEquipUp(std::int64_t hero_id) const {
    const auto hero = getHero(hero_id);
    if (!hero) return EquipHint::None;
    if (canFillSlot(*hero)) return EquipHint::Fill;
    for (int slot = 1; slot <= kRegularSlots; ++slot) {
        if (state.hooks.check_red(HeroBadge::BodyUp, *hero, slot)) return EquipHint::Raise;
    }
    // Slots 5 and 6 are the accessories, which `hasBetterEquipment` turns back into numbers 1 and
    // 2.
    for (int slot = 1; slot <= kRegularSlots + kAccessorySlots; ++slot) {
        if (hasBetterEquipment(*hero, slot)) return EquipHint::Change;
    }
    return EquipHint::None;
}

bool HeroManager::hasBadge(HeroBadge badge, std::int64_t hero_id) const {
    const auto hero = getHero(hero_id);
    return hero && state.hooks.check_red(badge, *hero, 0);
}

// A regular slot needs a stack that the hero's level allows. For an accessory it is enough to own
// any id of the slot's range, whatever the level.
bool HeroManager::canFillSlot(const Hero& hero) const {
    for (int slot = 1; slot <= kRegularSlots; ++slot) {
        if (!onGetEquip(hero.id(), slot) && !wearable(hero, slot).empty()) return true;
    }
    for (int number = 1; number <= kAccessorySlots; ++number) {
        const int first = kFirstAccessoryId + (number - 1) * kAccessoryIdsPerSlot;
        const int last = first + kAccessoryIdsPerSlot - 1;
        if (accessory(hero, number) == 0 && state.item().haveItemMinMaxNum(first, last)) return true;
    }
    return false;
}

// Against a worn piece of level 4 and quality 3, a spare of level 5 wins with quality 3 but not
// with 2, and one of level 4 needs quality 4.
bool HeroManager::isBetter(const ItemInfo& spare, const ItemInfo& worn) {
    const int gain = csv<ItemRow>(spare.item_id())->quality() - csv<ItemRow>(worn.item_id())->quality();
    return spare.use_level() > worn.use_level() ? gain >= 0 : spare.use_level() == worn.use_level() && gain > 0;
}

bool HeroManager::hasBetterEquipment(const Hero& hero, int slot) const {
    const auto worn = onGetEquip(hero.id(), slot);
    return std::ranges::any_of(wearable(hero, slot), [&](const auto& spare) {
        // An accessory's id rises with its stars.
        if (slot > kRegularSlots) return spare->item_id() > accessory(hero, slot - kRegularSlots);
        // With nothing worn this is false, so an empty regular slot leads to `Fill` through
        // `canFillSlot` and not to `Change`.
        return worn && isBetter(*spare, *worn);
    });
}

Records<ItemInfo> HeroManager::wearable(const Hero& hero, int slot) const {
    auto stacks = state.item().getBagItems(BagTabType::EQUIP);
    // The stacks are erased from a list returned by value, so the bag itself keeps them.
    std::erase_if(stacks, [&](auto& stack) { return !fitsSlot(*stack, slot) || stack->use_level() > hero.level(); });
    return stacks;
}

}  // namespace korvane
