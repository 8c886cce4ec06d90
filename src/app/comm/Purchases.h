#pragma once

#include <cstdint>

namespace Base_pb {
class Int32IDValueArray;
}

// What diamonds buy.
namespace korvane {

inline constexpr int kEnergyPerPurchase = 100;
inline constexpr int kHonorPerPurchase = 1000;

/// Before any multiplier, after that many purchases in a day.
constexpr int coinsPerPurchase(int level, int bought) {
    return level * level * 5 + level * 10 + 100'000 + bought * 1000;
}

/// The diamonds for items by id and count, rounded up once for all of them. An item without a row throws.
std::int64_t pointBuyPrice(const Base_pb::Int32IDValueArray& items);
/// The same for one item: what a box that offers it must show, since fractions of a diamond are not taken.
std::int64_t pointBuyPrice(int item_id, int count);

}  // namespace korvane
