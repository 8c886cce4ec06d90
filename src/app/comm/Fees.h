#pragma once

#include <cstdint>
#include <optional>

namespace korvane {

/// In coins; absent for a level outside 1 to 9.
std::optional<int> Comm_HeroComposeFee(int level);
/// In coins. A star below 1 counts as 1; absent above 19.
std::optional<int> Comm_EquipStarUpFee(int star);

/// The diamonds that the dice board's n-th purchase costs, from 1.
int Comm_MonopolyBuyPoint(int purchase);
/// How many purchases a rank from 0 to 10 may make; any other may make as many as rank 0.
int Comm_MonopolyMaxBuy(int rank);
/// The luck coins that the n-th card costs, from 1; -1 for a card that does not exist.
int Comm_MonopolyLuckCoinCost(int card);
/// The diamonds that the n-th card costs when it is not paid in luck coins; -1 for a card that does not exist.
int Comm_MonopolyCardPoint(int card);

/// In diamonds, after that many purchases.
int Comm_EscortBuyPoint(int bought);
int Comm_EscortMaxBuy(int rank);
/// In diamonds, after that many recoveries.
int Comm_BehindEnemyRecoverHeroPoint(int recovered);

/// Grows with the gun's level and with the share that `part` is of `whole`.
std::int64_t Client_GunRefreshFee(int level, int part, int whole);

}  // namespace korvane
