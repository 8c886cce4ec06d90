#pragma once

#include "sandbox/core/Records.h"

namespace sandbox {

/// What the role's next chest draw gives, one entry a draw, when it has as many entries as that draw makes; the draw
/// uses it up. For tests, which need to know what a draw brings.
inline const Record<Int32IDValueArray> kNextDraws{"next_treasure_draws"};

}  // namespace sandbox
