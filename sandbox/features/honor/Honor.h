#pragma once

#include "sandbox/core/World.h"

namespace sandbox {

/// After this long in the queue a role meets its match, unless matching is held.
inline constexpr double kHonorMatchSeconds = 10;

/// Held, the honour queue keeps every role waiting for ever; a role already matched fights on.
void holdHonorMatches(World& world, bool held);

}  // namespace sandbox
