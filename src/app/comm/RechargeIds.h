#pragma once

// What the top-up screen, the offers and the server agree on.
namespace korvane {

/// The row of `recharge` that the one-price offer sells.
inline constexpr int kOneBuyRecharge = 10;
/// The highest VIP level, which is also the number of privilege lines that a level may have.
inline constexpr int kTopVip = 15;

}  // namespace korvane
