#pragma once

#include <cstdint>

#include "app/helper/ui/ArmatureHelper.h"

/// A hero of the player's as he walks the city and stands in a squad.
namespace korvane::helper::armature {

/// With his main gun. Empty for a hero who is not held, whose row is unknown or whose `pic` has no such figure.
Ref<Armature> createHero(std::int64_t hero_id, const Options& options = {});
/// Gives the figure the hero's main gun, or else his default one; leaves it as it is for a hero not held.
void updatePartnerWeapon(Ref<Armature> figure, std::int64_t hero_id);

}  // namespace korvane::helper::armature
