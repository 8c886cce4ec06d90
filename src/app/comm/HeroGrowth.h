#pragma once

#include <array>

#include "app/csv/rows/MercenaryRow.h"

/// What a hero gains with each level.
namespace korvane::HeroGrowth {

/// The growth of the seven basic attributes, in the order of the attribute types (physical attack and defence, energy
/// attack and defence, life, critical, anti-critical): the hero's `mercenary` row's own plus that of its
/// `mercenary_star` row at the star, a hero without stars growing as one with a star. All 0 for no row.
std::array<int, 7> heroGrowth(const MercenaryRow& hero, int star);

}  // namespace korvane::HeroGrowth
