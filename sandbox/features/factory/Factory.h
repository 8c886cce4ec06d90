#pragma once

#include "sandbox/core/Role.h"
#include "sandbox/core/Rules.h"

namespace sandbox {

/// The main building's id; the mines are 1000 to 1003.
inline constexpr int kMainBuilding = 1010;
inline constexpr int kFirstMine = 1000;
inline constexpr int kMines = 4;
/// How long a production boost lasts.
inline constexpr int kBoostSeconds = 2 * 60 * 60;

/// The role's factory base brought up to the sandbox's clock: what the mines made since they were last seen, and the
/// upgrades that have run out. A role without a base gets one at level 1.
FactoryInfo& factoryOf(Role& role);

/// The rules of raids on other bases, their battles and their records.
void addFactoryRaids(Rules& rules);

}  // namespace sandbox
