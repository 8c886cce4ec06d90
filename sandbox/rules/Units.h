#pragma once

#include "sandbox/core/Role.h"
#include "sandbox/rules/Economy.h"

// Heroes, guns, carriers and pets. Their attributes and power follow from their rows at every refresh.

namespace sandbox {

// A unit at level 1, with one star and its lowest quality. These refuse an unknown id, and one that the role has.
MercenaryInfo& addHero(Role& role, int hero_type);
GunInfo& addGun(Role& role, int gun_id);
CarrierInfo& addCarrier(Role& role, int carrier_id);
PetInfo& addPet(Role& role, int pet_id);

/// The special heroes of the role: those that need no pieces, for they are unlocked from a locked record.
std::vector<int> specialHeroTypes(Role& role);

/// The role's hero of that family, at whatever quality; null when it has none.
MercenaryInfo* findHero(Role& role, int hero_type);
/// Appends a layer, with no node active, and makes it the open one.
void openPotentialLayer(MercenaryInfo& hero, int potential_id);
void mountGun(GunInfo& gun, const MercenaryInfo& hero);
/// A hero stops gaining levels at the role's own.
void addHeroExp(Role& role, MercenaryInfo& hero, int exp);
/// So does a pet.
void addPetExp(Role& role, PetInfo& pet, int exp);

bool isUnitItem(int item_id);
/// Adds the unit that an item stands for. When the role has it, the result is the pieces that are due in its place.
Goods grantUnit(Role& role, int item_id);

/// What so much of one of the `AttributeTypes` adds to a unit's power.
double powerOf(int attribute, double value);

}  // namespace sandbox
