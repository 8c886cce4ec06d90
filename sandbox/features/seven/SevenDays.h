#pragma once

#include "sandbox/core/Role.h"

namespace sandbox {

inline constexpr int kSevenDays = 7;
/// The day from which the role may pick its gun.
inline constexpr int kSevenGiftDay = 8;

/// The role's day of the event: 1 from its making until the next midnight, and on without end.
int sevenDayOf(Role& role);

}  // namespace sandbox
