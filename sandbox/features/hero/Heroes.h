#pragma once

// What the hero features share.

#include "app/comm/Holdings.h"
#include "sandbox/Feature.h"

namespace sandbox {

/// What the role has of each item and currency, as the shared rules read it.
korvane::Holdings holdingsOf(Role& role);

/// A hero of the role that it can use: held and unlocked.
MercenaryInfo& unlockedHero(Role& role, std::int64_t id);

}  // namespace sandbox
