// The roster: unlocking heroes, their experience, team titles, guns on heroes, and the view of another player.

#include <limits>

#include "app/comm/TeamTitle.h"
#include "app/csv/rows/GunRow.h"
#include "app/csv/rows/ItemRow.h"
#include "app/csv/rows/MercenaryRow.h"
#include "sandbox/features/hero/Heroes.h"

namespace sandbox {
namespace {

/// Gives a hero its own gun, unless the role has that gun already.
void armHero(Role& role, MercenaryInfo& hero) {
    const int gun_id = csv<MercenaryRow>(hero.mercenary_id())->gun_lord();
    if (!findBy(role.guns(), &GunInfo::gun_id, gun_id)) mountGun(addGun(role, gun_id), hero);
}

/// By the instance id of a locked record, or by the `mercenary` row of a hero to be made from its pieces. A locked
/// record that is not of a special hero costs its pieces too.
MercenaryInfo unlockHero(Role& role, const Int64ID& request) {
    MercenaryInfo* hero = findBy(role.heroes(), &MercenaryInfo::id, request.id());
    if (!hero) {
        require(request.id() > 0 && request.id() <= std::numeric_limits<int>::max(), ERROR_HERO_CONFIG_ERROR);
        const auto row = require(csv<MercenaryRow>(static_cast<int>(request.id())), ERROR_HERO_CONFIG_ERROR);
        require(row->id() == row->hero_type(), ERROR_HERO_CONFIG_ERROR);
        hero = findHero(role, row->hero_type());
    }
    require(!hero || hero->unlock() == 0, ERROR_HERO_EXIST);
    const int type = hero ? csv<MercenaryRow>(hero->mercenary_id())->hero_type() : static_cast<int>(request.id());
    const auto row = csv<MercenaryRow>(type);
    if (!hero || std::ranges::count(specialHeroTypes(role), type) == 0) {
        require(row->piece_id() != 0 && row->piece_count() > 0, ERROR_HERO_CONFIG_ERROR);
        pay(role, row->piece_id(), row->piece_count());
    }
    if (!hero) hero = &addHero(role, type);
    hero->set_unlock(1);
    armHero(role, *hero);
    return role.refreshed(*hero);
}

MercenaryInfo feedHero(Role& role, const MercenaryLevelUp& request) {
    auto& hero = unlockedHero(role, request.id_mercenary());
    const auto item = require(csv<ItemRow>(request.item_id()), ERROR_ITEM_CONFIG);
    require(item->item_type() == ITEM_TYPE_HERO_EXP && request.item_num() > 0, ERROR_REQUEST_PARAM_ERROR);
    require(hero.level() < role.player().level(), ERROR_HERO_LEVEL_LIMIT);
    pay(role, request.item_id(), request.item_num());
    const auto exp = std::int64_t{item->contain_num().value_or(0)} * request.item_num();
    addHeroExp(role, hero, static_cast<int>(std::min<std::int64_t>(exp, std::numeric_limits<int>::max())));
    return role.refreshed(hero);
}

void raiseTitle(Role& role) {
    auto& player = role.player();
    const auto standing = korvane::TeamTitle::standingOf(player.power_level(), player.power());
    if (!standing.next_power) refuse(ERROR_REQUEST_PARAM_ERROR, Words{"已是最高称号", "This is the highest title."});
    if (!standing.can_update)
        refuse(ERROR_REQUEST_PARAM_ERROR, Words{"战力不足，无法晋升称号", "The team is not yet strong enough."});
    player.set_power_level(player.power_level() + 1);
}

/// A gun that another hero carried goes to him in exchange for the one that it replaces.
void putGun(Role& role, const GunPut& request) {
    const auto& hero = unlockedHero(role, request.id_hero());
    auto& gun = role.gun(request.id_gun());
    const bool is_main = csv<GunRow>(gun.gun_id(), gun.star())->is_main() != 0;
    const auto previous_owner = gun.id_hero();
    for (auto& worn : role.guns()) {
        if (worn.id() == gun.id() || worn.id_hero() != hero.id()) continue;
        if ((csv<GunRow>(worn.gun_id(), worn.star())->is_main() != 0) != is_main) continue;
        if (previous_owner > 0) {
            mountGun(worn, role.hero(previous_owner));
        } else {
            worn.set_id_hero(0);
            worn.set_pos(0);
        }
    }
    mountGun(gun, hero);
}

/// Only what another player may see of a player.
PlayerInfo publicPart(const PlayerInfo& player) {
    PlayerInfo shown;
    shown.set_account_id(player.account_id());
    shown.set_name(player.name());
    shown.set_level(player.level());
    shown.set_vip(player.vip());
    shown.set_power(player.power());
    shown.set_power_level(player.power_level());
    shown.set_hero_id(player.hero_id());
    return shown;
}

PlayerFullInfo showPlayer(Role& role, const Int64ID& request) {
    auto& other = role.world.role(request.id());
    PlayerFullInfo info;
    *info.mutable_info() = publicPart(other.player());
    *info.mutable_mercenary_list() = other.get(kHeroes);
    *info.mutable_guns() = other.get(kGuns);
    *info.mutable_carrier_list() = other.get(kCarriers);
    *info.mutable_battle_heros_list() = other.get(kLineUps);
    return info;
}

}  // namespace

MercenaryInfo& unlockedHero(Role& role, std::int64_t id) {
    auto& hero = role.hero(id);
    require(hero.unlock() != 0, ERROR_HERO_LOCKED);
    return hero;
}

void addHeroRoster(Rules& rules) {
    rules.on<Int64ID>(HERO_UNLOCK, unlockHero);
    rules.on<MercenaryLevelUp>(HERO_LEVEL_UP, feedHero);
    rules.on(POWER_LEVEL_UP, raiseTitle);
    rules.on<GunPut>(GUN_PUT, putGun);
    rules.on<Int64ID>(GET_PLAYER_FULL_INFO, showPlayer);
}

}  // namespace sandbox
