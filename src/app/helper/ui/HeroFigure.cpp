/*
 * Builds a hero's figure by going from the hero's id to his table row, from the row's `pic` to an
 * armature name, and from there to the armature, which then gets his gun. The weapon step is also
 * open to callers, so a figure that already stands can be given another gun without being rebuilt.
 */
#include "app/helper/ui/HeroFigure.h"

#include <algorithm>

#include "app/global/HeroManager.h"
#include "app/global/WeaponManager.h"

namespace korvane::helper::armature {
namespace {

constexpr double kHeroSpeed = 1.5;

struct Look {
    std::string_view pic;
    std::string_view armature;
};

// Keyed by the row's `pic`; a picture without an entry here gives an absent figure.
constexpr Look kLooks[] = {
    {"rook", "zhucheng_nanzhu1"},   {"brann", "zhucheng_nanzhu2"},   {"volt", "zhucheng_nanzhu3"},
    {"corvin", "zhucheng_nanzhu4"}, {"recruit", "zhucheng_nanzhu5"}, {"vera", "zhucheng_nvzhu1"},
    {"wren", "zhucheng_nvzhu2"},    {"ember", "zhucheng_nvzhu3"},    {"iris", "zhucheng_nvzhu4"},
};

/// Tests false for a hero that is not held, or whose row the tables do not know.
MercenaryRow rowOf(std::int64_t hero_id) {
    const auto hero = state::hero().getHero(hero_id);
    return hero ? csv<MercenaryRow>(hero->mercenary_id()) : MercenaryRow();
}

}  // namespace

Ref<Armature> createHero(std::int64_t hero_id, const Options& options) {
    const auto row = rowOf(hero_id);
    if (!row) return Ref<Armature>::absent(fmt::format("the hero {} is not held, or of no known row", hero_id));
    const auto pic = row->pic();
    const auto* look = std::ranges::find(kLooks, pic, &Look::pic);
    if (look == std::end(kLooks)) return Ref<Armature>::absent(fmt::format("the hero {} has no figure", pic));
    const auto figure = createByName(look->armature, options);
    // Multiplies the speed that the figure came with instead of replacing it, so a figure at 2
    // then plays at 3.
    if (figure) figure->speed(figure->speed() * kHeroSpeed);
    updatePartnerWeapon(figure, hero_id);
    return figure;
}

void updatePartnerWeapon(Ref<Armature> figure, std::int64_t hero_id) {
    const auto gun = state::weapon().getGunsByHero(hero_id, GunKind::Main);
    // A held main gun wins; the row is looked up only without one, and its `gun_lord` is then
    // shown.
    if (gun) {
        changeWeapon(figure, gun->gun_id());
    } else if (const auto row = rowOf(hero_id)) {
        changeWeapon(figure, row->gun_lord());
    }
}

}  // namespace korvane::helper::armature
