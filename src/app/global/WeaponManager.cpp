/*
 * Holds the player's guns and a second list, marked `other`, and derives from each a collection of
 * the guns in the tables with the owned values filled in. A write to the player's guns drops
 * entries that the tables don't know, refreshes the cached collection and then raises `changed`,
 * in that order, so that listeners find the lists up to date. The player's collection is built
 * when first asked for and then updated in place; the other one is built anew on each call.
 */
#include "app/global/WeaponManager.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "app/global/GlobalObj.h"
#include "app/global/HeroManager.h"
#include "app/global/ItemManager.h"

namespace korvane {
namespace {

using Gun = WeaponManager::Gun;

/// The `gun_group_type` of guns that the collection does not show.
constexpr int kHiddenGroup = -1;

/// Takes over the values of the owned guns into the entries, then sorts and splits them into the lists.
void refresh(const std::vector<Written<GunEntry>>& entries, AllGuns& lists, const WeaponManager::GunList& owned) {
    lists.all.clear();
    for (const auto& entry : entries) {
        // When several copies of a gun are held, the last one listed counts. An unowned gun takes
        // the default message's zeros, which also resets an entry whose gun is gone.
        const auto copies = owned.filter([&](const Gun& gun) { return gun.gun_id() == entry->gun_id; });
        const auto& gun = copies.empty() ? Gun::default_instance() : *copies.back();
        entry->star = gun.star();
        entry->power = gun.power();
        entry->enhance = gun.enhance();
        lists.all.push_back(entry.view());
    }
    std::ranges::sort(lists.all, [](const auto& a, const auto& b) {
        // The sides are crossed for power and star, so these fall while the gun id rises. Power
        // 500 comes before 300, and at equal power and star, gun 11 comes before gun 12.
        return std::tie(b->power, b->star, a->gun_id) < std::tie(a->power, a->star, b->gun_id);
    });
    lists.main.clear();
    lists.vice.clear();
    for (const auto& entry : lists.all) {
        // Entries at star 0, as unowned guns are, appear in `all` only. Splitting after the sort
        // gives both lists the same order.
        if (entry->star > 0) (entry->is_main ? lists.main : lists.vice).push_back(entry);
    }
}

/// A gun that the tables know neither by its id nor at its star is garbled, and every screen would trip on it.
bool known(const Gun& gun) {
    // Star 0 is checked against the row of star 1. A negative star has to be refused first, or
    // `max` would turn it into 1 as well.
    return gun.star() >= 0 && static_cast<bool>(csv<GunRow>(gun.gun_id(), std::max(gun.star(), 1)));
}

LogicMsg_pb::GunInfoList knownOnly(const LogicMsg_pb::GunInfoList& list) {
    LogicMsg_pb::GunInfoList kept;
    for (const auto& gun : list.list()) {
        if (known(gun)) *kept.add_list() = gun;
    }
    return kept;
}

}  // namespace

void WeaponManager::setData(const LogicMsg_pb::GunInfoList& list, bool other) {
    // The other list touches neither the cache nor the signal, both of which belong to the
    // player's guns.
    if (other) return other_gun_list.replace(knownOnly(list));
    gun_list.replace(knownOnly(list));
    updateCache();
    changed.emit();
}

void WeaponManager::updateData(const Gun& gun) {
    if (!known(gun)) return;
    // A gun that is not listed yet is not added here, unlike in `changeGunList`, which appends it.
    gun_list.update(gun);
    updateCache();
    changed.emit();
}

void WeaponManager::changeGunList(const LogicMsg_pb::GunInfoList& list) {
    for (const auto& gun : list.list()) {
        // Unknown entries are skipped one by one, and the whole list raises a single signal.
        if (known(gun)) gun_list.put(gun);
    }
    updateCache();
    changed.emit();
}

void WeaponManager::updateCache() {
    // Until the collection has been asked for there is nothing to refresh; `getAllGunList` fills
    // it then.
    if (all_gun_list) refresh(gun_entries, *all_gun_list, gun_list);
}

Record<Gun> WeaponManager::getGun(std::int64_t key, bool other) const {
    // The key may be an instance id or a gun id. The first match in the server's order is
    // returned.
    return guns(other).findIf([key](const Gun& gun) { return gun.id() == key || gun.gun_id() == key; });
}

Records<Gun> WeaponManager::getGunsByHero(std::int64_t hero_id, bool other) const {
    return guns(other).filter([hero_id](const Gun& gun) { return gun.id_hero() == hero_id; });
}

Record<Gun> WeaponManager::getGunsByHero(std::int64_t hero_id, GunKind kind, bool other) const {
    for (const auto& gun : getGunsByHero(hero_id, other)) {
        // Main or vice is known only from the table, so a gun without a row at its star is passed
        // over.
        const auto row = csv<GunRow>(gun->gun_id(), gun->star());
        if (row && row->is_main() == static_cast<int>(kind)) return gun;
    }
    return {};
}

GunHint WeaponManager::isCanGun(std::int64_t hero_id) const {
    const auto hero = state.hero().getHero(hero_id);
    if (!hero) return GunHint::None;
    const auto main = getGunsByHero(hero->id(), GunKind::Main);
    const auto vice = getGunsByHero(hero->id(), GunKind::Vice);
    const auto lit = [&](HeroBadge badge) { return state.hooks.check_red(badge, *hero, 0); };
    // An empty place that can be filled comes before any enhancement.
    if ((!main && lit(HeroBadge::MainGunHas)) || (!vice && lit(HeroBadge::ViceGunHas))) return GunHint::PutOn;
    // Without a main gun there is no enhancement hint, even if the vice gun's badge is lit.
    if (main && (lit(HeroBadge::MainGunUp) || lit(HeroBadge::ViceGunUp))) return GunHint::Enhance;
    return GunHint::None;
}

Record<AllGuns> WeaponManager::getAllGunList(bool other) {
    if (other) {
        AllGuns lists;
        // The entries last only for this call, but the lists keep their records alive through the
        // views.
        refresh(tableGuns(), lists, other_gun_list);
        return Record(std::move(lists));
    }
    if (!all_gun_list) {
        gun_entries = tableGuns();
        // This must be set before `updateCache`, which does nothing while it is empty.
        all_gun_list = Written(AllGuns{});
        updateCache();
    }
    return all_gun_list.view();
}

WeaponManager::Entries WeaponManager::tableGuns() const {
    Entries entries;
    std::set<int> listed;
    for (const auto& row : csvAll<GunRow>()) {
        // The table has a row for each star of a gun, and the first suitable one makes the entry.
        // The id is noted last, so a row that is left out does not block a later one of the same
        // gun.
        if (row->item_id() == 0 || row->gun_group_type() == kHiddenGroup || !listed.insert(row->id()).second) continue;
        entries.emplace_back(GunEntry{.gun_id = row->id(),
                                      .is_main = row->is_main() == 1,
                                      .group_type = row->gun_group_type(),
                                      .piece_num = state.item().getItemNum(row->piece_id())});
    }
    return entries;
}

std::map<int, std::vector<GunGroupRow>> WeaponManager::getAllGunGroup(int gun_id) {
    std::map<int, std::vector<GunGroupRow>> groups;
    for (const auto& row : csvAll<GunGroupRow>()) {
        // A gun can belong to several groups, and only the rows that list it are kept, later
        // sorted by star.
        if (std::ranges::count(row->gun_ids(), gun_id) > 0) groups[row->group_id()].push_back(row);
    }
    for (auto& [id, rows] : groups) std::ranges::sort(rows, {}, &GunGroupRow::star);
    return groups;
}

bool WeaponManager::isGunIdGroup(const std::vector<GunGroupRow>& group, bool other) const {
    const auto is_owned = [&](int gun_id) { return static_cast<bool>(getGun(gun_id, other)); };
    // Only the first row's guns are checked. An empty list of ids counts as owned.
    return std::ranges::all_of(checkedAt(group, 0)->gun_ids(), is_owned);
}

}  // namespace korvane
