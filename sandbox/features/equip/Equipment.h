#pragma once

// What the equipment features share.

#include "sandbox/Feature.h"

namespace sandbox {

/// A piece of the role's, in the bag or worn by a hero; the hero is null for one in the bag.
struct HeldPiece {
    ItemInfo* piece = nullptr;
    MercenaryInfo* wearer = nullptr;
};

HeldPiece findPiece(Role& role, std::int64_t id);

}  // namespace sandbox
