#pragma once

#include "sandbox/core/World.h"
#include "sandbox/features/richman/Richman.pb.h"

namespace sandbox {

/// A role's dice board: the bosses' hearts and the lucky box's pick under way.
inline const Record<DiceBoard> kBoard{"dice_board"};

}  // namespace sandbox
