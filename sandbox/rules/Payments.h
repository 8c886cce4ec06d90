#pragma once

#include <cstdint>
#include <optional>

#include "sandbox/core/World.h"

// Orders for the rows of `recharge`. No money changes hands.

namespace sandbox {

/// The new order's id, unique in the world. A product that does not exist is refused.
std::int64_t placeOrder(Role& role, int recharge_id);
/// Gives the buyer what was ordered, once: a second delivery succeeds and gives nothing. An order that no role, or
/// more than one, keeps is refused.
void deliverOrder(World& world, std::int64_t order_id);
int timesBought(Role& role, int recharge_id);
/// The recharge id of the one role's order of that id, delivered or not.
std::optional<int> orderedProduct(World& world, std::int64_t order_id);
/// The recharge id of the buyer's order, when it has one of that id among its newest unpaid ones.
std::optional<int> openOrder(Role& role, std::int64_t order_id);
/// After that, a product's first-purchase doubling is used up.
bool hasBought(Role& role, int recharge_id);

}  // namespace sandbox
