#pragma once

#include "sandbox/core/Role.h"

namespace sandbox {

/// Begins a new climb of the trial tower: floor 1 next, the floors' teams and rewards drawn, three buffs on offer.
void beginClimb(Role& role);
/// Leaves the role a box of the tower to open.
void findTowerBox(Role& role);

}  // namespace sandbox
