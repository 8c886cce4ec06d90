#pragma once

// What the pet features share.

#include "sandbox/Feature.h"

namespace sandbox {

/// The three fight slots, as the player last set them.
inline const Record<Int64Array> kBattlePets{"battle_pets"};
/// The adventures not yet collected.
inline const Record<AdventureInfoEventList> kAdventures{"adventures"};

/// The power of the role's pets of those ids; 0 for an id that it lacks.
int powerOf(Role& role, const std::vector<std::int64_t>& pet_ids);

}  // namespace sandbox
