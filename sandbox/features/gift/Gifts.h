#pragma once

// The givers and receivers of gifts beyond this world's roles, so that the gift rankings are long.

#include <vector>

#include "sandbox/core/World.h"

namespace sandbox {

/// A crowd of past givers (or receivers, for `TopTenType_GiftRecv`), best first. Anything else has none.
std::vector<TopTenSingleRcd> giftCrowd(const World& world, TopTenTypes type);

}  // namespace sandbox
