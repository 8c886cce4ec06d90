#pragma once

#include <cstdint>

#include "app/comm/Bounds.h"

namespace Base_pb {
class Int32IDValueArray;
}

// What diamonds buy.
namespace korvane {

inline constexpr int kEnergyPerPurchase = 100;
inline constexpr int kHonorPerPurchase = 1000;

/// Before any multiplier, after that many purchases in a day. Counts from the server may make no sense, so the
/// result stops at the bounds of an int.
constexpr int coinsPerPurchase(int level, int bought) {
    const double coins = 5.0 * level * level + 10.0 * level + 100'000 + 1000.0 * bought;
    return clampToInt(coins);
}

/// The diamonds for items by id and count, rounded up once for all of them. An item without a row throws.
std::int64_t pointBuyPrice(const Base_pb::Int32IDValueArray& items);
/// The same for one item: what a box that offers it must show, since fractions of a diamond are not taken.
std::int64_t pointBuyPrice(int item_id, int count);

}  // namespace korvane
