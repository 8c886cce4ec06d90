#pragma once

#include "sandbox/core/Role.h"

namespace sandbox {

/// Begins a new climb of the trial tower: floor 1 next, the floors' teams and rewards drawn, three buffs on offer.
void beginClimb(Role& role);
/// Leaves the role a box of the tower to open.
void findTowerBox(Role& role);
/// Takes away the boxes of the tower that the role has found and not yet opened or left.
void dropTowerBoxes(Role& role);

}  // namespace sandbox
