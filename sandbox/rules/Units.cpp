/*
 * Puts heroes, guns, carriers and pets into a role and moves them on, with the csv rows deciding
 * what a new unit starts with and what a level costs. The add functions check the row and the role
 * before they append anything, so a refused call leaves the role as it was. grantUnit is the way
 * in from an item: it looks for the unit first, answers with pieces for one already there, and
 * otherwise calls the matching add function. The references and pointers handed back point into
 * the role's own lists, so a change through them changes the role.
 */
#include "sandbox/rules/Units.h"

#include "app/comm/EquipRules.h"
#include "app/comm/HeroRoster.h"
#include "app/config/GameConfig.h"
#include "app/csv/rows/CarrierRow.h"
#include "app/csv/rows/GiftRow.h"
#include "app/csv/rows/GunRow.h"
#include "app/csv/rows/ItemRow.h"
#include "app/csv/rows/MedalRow.h"
#include "app/csv/rows/MercenaryExpRow.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/csv/rows/PetExpRow.h"
#include "app/csv/rows/PetRow.h"
#include "app/csv/rows/PotentialNodeRow.h"
#include "app/csv/rows/PotentialRow.h"

namespace sandbox {
namespace {

constexpr int kLowestQuality = 10;
constexpr int kMainGunPos = 1;
constexpr int kSideGunPos = 2;
constexpr int kEquipPositions = 4;
constexpr int kHeroSkillSlots = 8;
// Pets get this fixed count, while the other kinds read theirs from the row.
constexpr int kPiecesForAPet = 10;

// Scans the whole table and takes the first match, since these rows are keyed by unit and not by
// item.
template <class UnitRow>
UnitRow rowOfItem(int item_id) {
    for (const auto& row : csvAll<UnitRow>()) {
        if (row->item_id() == item_id) return row;
    }
    fail("no unit has the item id {}", item_id);
}

template <class Unit, class UnitRow>
void setGrade(Unit& unit, const UnitRow& row) {
    unit.set_star(row->star());
    unit.set_quality(row->quality());
}

void addTalents(MercenaryInfo& hero, int hero_type) {
    auto& groups = *hero.mutable_gifts()->mutable_list();
    for (const auto& row : csvAll<GiftRow>()) {
        if (row->hero_type() != hero_type || row->lv() != 1) continue;
        // A group is made at its first row and found again for later ones: rows of groups 5, 5 and
        // 7 give two groups, with two nodes and one.
        if (!findBy(groups, &GiftInfo::group, row->group())) groups.Add()->set_group(row->group());
        findBy(groups, &GiftInfo::group, row->group())->mutable_nodes()->add_list()->set_id(row->id());
    }
}

void addMedals(MercenaryInfo& hero, int hero_type) {
    for (const auto& row : csvAll<MedalRow>()) {
        if (row->hero_type() != hero_type || row->star() != 0) continue;
        hero.mutable_medals()->add_list()->set_item_id(row->item_id());
    }
}

}  // namespace

MercenaryInfo& addHero(Role& role, int hero_type) {
    const auto row = require(csv<MercenaryRow>(hero_type), ERROR_HERO_CONFIG_ERROR);
    // Rows of other qualities share a hero type, so only an id that is its own type passes;
    // findHero relies on the type, not on the id.
    require(row->hero_type() == hero_type, ERROR_HERO_CONFIG_ERROR);
    require(!findHero(role, hero_type), ERROR_HERO_EXIST);
    auto& hero = *role.heroes().Add();
    hero.set_id(role.newId());
    hero.set_mercenary_id(hero_type);
    hero.set_unlock(1);
    hero.set_level(1);
    hero.set_star(1);
    hero.set_adapt_guns(std::to_string(csv<GunRow>(row->gun_lord(), 1)->gun_group_type()));
    *hero.mutable_skills()->add_array() = PROTO<Int32IDValue>(row->act_skill(), 1);
    for (int slot = 1; slot <= kHeroSkillSlots; ++slot) {
        // A closed slot leaves no gap: with slot 2 closed, the skill of slot 3 directly follows
        // that of slot 1.
        if (row->cell("open{}", slot).integer() == 0) continue;
        *hero.mutable_skills()->add_array() = PROTO<Int32IDValue>(row->cell("talent_skill{}", slot).integer(), 1);
    }
    for (int pos = 1; pos <= kEquipPositions; ++pos) {
        auto& place = *hero.mutable_equip_pos_list()->add_list();
        place.set_pos(pos);
        place.set_lv(0);
    }
    const auto layers = csvAll<PotentialRow>();
    const auto first_layer = std::ranges::find(layers, hero_type, &PotentialRow::hero_type);
    // The first row in table order gives the starting layer; a hero type without rows gets none.
    if (first_layer != layers.end()) openPotentialLayer(hero, first_layer->potential_id());
    addTalents(hero, hero_type);
    addMedals(hero, hero_type);
    return hero;
}

void openPotentialLayer(MercenaryInfo& hero, int potential_id) {
    hero.set_open_potential(potential_id);
    auto& layer = *hero.mutable_potentials()->add_list();
    layer.set_potential_id(potential_id);
    // The breakthrough follows the nodes that have a row.
    int node = 0;
    // Each node is added before its row is looked up, so the list ends one past the rows: rows for
    // nodes 1 to 5 give nodes 1 to 6, and no rows still give node 1.
    do {
        layer.mutable_nodes()->add_list()->set_node(++node);
    } while (csv<PotentialNodeRow>(potential_id, node));
}

GunInfo& addGun(Role& role, int gun_id) {
    require(csv<GunRow>(gun_id, 1), ERROR_GUN_CONFIG);
    require(!findBy(role.guns(), &GunInfo::gun_id, gun_id), ERROR_GUN_SAME_NAME);
    auto& gun = *role.guns().Add();
    gun.set_id(role.newId());
    gun.set_gun_id(gun_id);
    gun.set_star(1);
    return gun;
}

CarrierInfo& addCarrier(Role& role, int carrier_id) {
    const auto row = require(csv<CarrierRow>(carrier_id, 1, kLowestQuality), ERROR_CARRIER_CONFIG);
    require(!findBy(role.carriers(), &CarrierInfo::carrier_id, carrier_id), ERROR_CARRIER_SAME_NAME);
    auto& carrier = *role.carriers().Add();
    carrier.set_id(role.newId());
    carrier.set_carrier_id(carrier_id);
    carrier.set_level(1);
    setGrade(carrier, row);
    return carrier;
}

PetInfo& addPet(Role& role, int pet_id) {
    const auto row = require(csv<PetRow>(pet_id, 1, kLowestQuality), ERROR_PET_CONFIG);
    require(!findBy(role.pets(), &PetInfo::pet_id, pet_id), ERROR_PET_SAME_NAME);
    auto& pet = *role.pets().Add();
    pet.set_id(role.newId());
    pet.set_pet_id(pet_id);
    pet.set_level(1);
    setGrade(pet, row);
    return pet;
}

std::vector<int> specialHeroTypes(Role& role) {
    const MercenaryInfo* first = nullptr;
    for (const auto& hero : role.heroes()) {
        // The unlocked hero with the smallest id counts as the first; with none unlocked, no type
        // is passed on.
        if (hero.unlock() != 0 && (!first || hero.id() < first->id())) first = &hero;
    }
    const std::vector<int> three_opens(GameConfig::THREE_OPENS.begin(), GameConfig::THREE_OPENS.end());
    return HeroRoster::trimThreeOpens(
        three_opens, first ? std::optional(csv<MercenaryRow>(first->mercenary_id())->hero_type()) : std::nullopt);
}

MercenaryInfo* findHero(Role& role, int hero_type) {
    for (auto& hero : role.heroes()) {
        if (csv<MercenaryRow>(hero.mercenary_id())->hero_type() == hero_type) return &hero;
    }
    return nullptr;
}

void mountGun(GunInfo& gun, const MercenaryInfo& hero) {
    gun.set_id_hero(hero.id());
    // The row is that of the gun's present star. No other gun is touched, so one already at this
    // position stays there.
    gun.set_pos(csv<GunRow>(gun.gun_id(), gun.star())->is_main() ? kMainGunPos : kSideGunPos);
}

// Spends the sum level by level, in 64 bits so that adding cannot overflow. If levels 1 and 2 cost
// 100 and 200 and the role is at level 2, a level 1 hero with 50 that gains 400 reaches level 2
// with 350 left, stored as 200.
void addHeroExp(Role& role, MercenaryInfo& hero, int exp) {
    const auto needed = [&] { return csv<MercenaryExpRow>(hero.level())->exp(); };
    auto total = std::int64_t{hero.exp()} + exp;
    for (; hero.level() < role.player().level() && total >= needed(); hero.set_level(hero.level() + 1)) {
        // The cost must come off before the loop raises the level, because needed() reads the
        // current one.
        total -= needed();
    }
    hero.set_exp(static_cast<int>(std::min<std::int64_t>(total, needed())));
}

void addPetExp(Role& role, PetInfo& pet, int exp) {
    // A negative amount counts as 0.
    auto total = std::int64_t{pet.exp()} + std::max(exp, 0);
    const auto needed = [&] { return csv<PetExpRow>(pet.level())->exp(); };
    // Needs a row for the next level too, so a pet stops at the end of its table even when the
    // role is higher.
    while (pet.level() < role.player().level() && csv<PetExpRow>(pet.level() + 1) && total >= needed()) {
        total -= needed();
        pet.set_level(pet.level() + 1);
    }
    pet.set_exp(static_cast<int>(std::min<std::int64_t>(total, needed())));
}

// To be asked before grantUnit, whose last branch takes whatever is left for a pet.
bool isUnitItem(int item_id) {
    const int type = csv<ItemRow>(item_id)->item_type();
    return type == ITEM_TYPE_HERO || type == ITEM_TYPE_GUN || type == ITEM_TYPE_CARRIER || type == ITEM_TYPE_PET;
}

Goods grantUnit(Role& role, int item_id) {
    const auto item = csv<ItemRow>(item_id);
    if (item->item_type() == ITEM_TYPE_HERO) {
        // A hero item names its row directly. The hero is then added by type, so it starts as
        // addHero makes it, whatever the quality of this row.
        const auto row = csv<MercenaryRow>(item->contain_id());
        if (findHero(role, row->hero_type())) return {{row->piece_id(), row->piece_count()}};
        addHero(role, row->hero_type());
    } else if (item->item_type() == ITEM_TYPE_GUN) {
        const auto row = rowOfItem<GunRow>(item_id);
        if (findBy(role.guns(), &GunInfo::gun_id, row->id())) return {{row->piece_id(), row->to_piece_num()}};
        // addGun starts at one star, which the star of the item's row replaces.
        addGun(role, row->id()).set_star(row->star());
    } else if (item->item_type() == ITEM_TYPE_CARRIER) {
        const auto row = rowOfItem<CarrierRow>(item_id);
        if (findBy(role.carriers(), &CarrierInfo::carrier_id, row->id()))
            return {{row->piece_id(), row->to_piece_num()}};
        // The grade of the item's row overwrites the lowest one that addCarrier set.
        setGrade(addCarrier(role, row->id()), row);
    } else {
        const auto row = rowOfItem<PetRow>(item_id);
        if (findBy(role.pets(), &PetInfo::pet_id, row->id())) return {{row->piece_id(), kPiecesForAPet}};
        setGrade(addPet(role, row->id()), row);
    }
    // An empty result means that the unit was added and nothing is due.
    return {};
}

}  // namespace sandbox
