#pragma once

// What the hero features share.

#include "sandbox/Feature.h"

namespace sandbox {

/// A hero of the role that it can use: held and unlocked.
MercenaryInfo& unlockedHero(Role& role, std::int64_t id);

}  // namespace sandbox
