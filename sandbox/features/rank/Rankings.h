#pragma once

#include "sandbox/core/World.h"

namespace sandbox {

/// The guild's rankings count what their members did: coins paid into the feast, and damage dealt to the boss this
/// week, which starts again every Monday.
void recordGuildFeast(Role& role, int coins);
void recordGuildBossDamage(Role& role, int damage);

}  // namespace sandbox
