/*
 * Prices and limits come from fixed lists or short formulas, with no table loaded and no state
 * kept. List lookups go through one bounds-checked helper that counts from 1, and each caller
 * decides what a missing entry means: absent, -1 or the first entry. The formulas cap or widen
 * their results before narrowing them.
 */
#include "app/comm/Fees.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>

#include "app/comm/Bounds.h"

namespace korvane {
namespace {

constexpr std::array kHeroComposeFees{75'000,    150'000,   250'000,   500'000,   750'000,
                                      1'500'000, 3'000'000, 6'000'000, 15'000'000};
constexpr std::array kEquipStarUpFees{1'000,   2'000,   4'000,   8'000,   16'000,  17'000,  18'000,
                                      19'000,  20'000,  100'000, 110'000, 120'000, 130'000, 140'000,
                                      200'000, 210'000, 220'000, 230'000, 250'000};
constexpr std::array kPurchaseLimits{5, 8, 10, 12, 15, 20, 30, 40, 50, 70, 100};
constexpr std::array kLuckCoinCosts{0, 1, 2, 4, 8, 16, 32, 64, 128};

struct RefreshBand {
    double up_to_share;
    int base;
};

// Searched in order, so the shares must stay ascending; a share above 0.8 falls to
// `kTopRefreshBase`.
constexpr std::array<RefreshBand, 4> kRefreshBands{{{0.1, 100}, {0.35, 200}, {0.5, 400}, {0.8, 700}}};
constexpr int kTopRefreshBase = 1250;
constexpr double kRefreshGrowth = 2.5;

// `place` counts from 1 and is 64-bit, so that a caller may add to an int without overflow.
std::optional<int> entry(std::span<const int> list, std::int64_t place) {
    if (place < 1 || place > std::ssize(list)) return std::nullopt;
    return list[place - 1];
}

int purchaseLimit(int rank) {
    // Rank 0 reads place 1; rank 11 or -1 finds none and gets the first limit, 5.
    return entry(kPurchaseLimits, std::int64_t{rank} + 1).value_or(kPurchaseLimits.front());
}

/// A price that rises by a step with every fifth purchase.
int steppedPrice(int bought, int step) {
    constexpr double kHighest = 100;
    // With step 10, purchases 0 to 4 cost 10 and the fifth makes it 20. Capping before the cast
    // keeps the value within int.
    return static_cast<int>(std::min(kHighest, std::floor(bought / 5.0 + 1) * step));
}

}  // namespace

std::optional<int> Comm_HeroComposeFee(int level) {
    return entry(kHeroComposeFees, level);
}

std::optional<int> Comm_EquipStarUpFee(int star) {
    return entry(kEquipStarUpFees, std::max(star, 1));
}

int Comm_MonopolyBuyPoint(int purchase) {
    return clampToInt(100 + (std::int64_t{purchase} - 1) * 30);
}

int Comm_MonopolyMaxBuy(int rank) {
    return purchaseLimit(rank);
}

int Comm_MonopolyLuckCoinCost(int card) {
    return entry(kLuckCoinCosts, card).value_or(-1);
}

int Comm_MonopolyCardPoint(int card) {
    constexpr int kDiamondsPerLuckCoin = 20;
    const int coins = Comm_MonopolyLuckCoinCost(card);
    // The -1 is passed on as it is, not multiplied; card 3 costs 2 coins, so 40 diamonds.
    return coins < 0 ? -1 : kDiamondsPerLuckCoin * coins;
}

int Comm_EscortBuyPoint(int bought) {
    return steppedPrice(bought, 10);
}

int Comm_EscortMaxBuy(int rank) {
    return purchaseLimit(rank);
}

int Comm_BehindEnemyRecoverHeroPoint(int recovered) {
    return steppedPrice(recovered, 20);
}

std::int64_t Client_GunRefreshFee(int level, int part, int whole) {
    // `part` is tested first, so 0 of 0 is a share of 0, while something of 0 counts as the whole.
    const double share = part == 0 ? 0 : whole == 0 ? 1 : static_cast<double>(part) / whole;
    const auto band = std::ranges::find_if(kRefreshBands, [&](const auto& each) { return share <= each.up_to_share; });
    const int base = band == kRefreshBands.end() ? kTopRefreshBase : band->base;
    // A negative level is raised to 0, since a fractional power of it is not a number. Level 4
    // with 3 of 10 gives 32 * 200 = 6400.
    return std::llround(std::pow(std::max(level, 0), kRefreshGrowth) * base);
}

}  // namespace korvane
