#pragma once

#include <cstdint>
#include <string>

#include "sandbox/core/World.h"

namespace sandbox {

/// Names a role the lord of the boss that is up now.
void makeWorldBossLord(World& world, std::int64_t account_id, const std::string& name);
/// Takes that much of the health of the boss that is up now.
void woundWorldBoss(World& world, std::int64_t damage);

}  // namespace sandbox
