#pragma once

#include <array>
#include <optional>

namespace korvane {

inline constexpr std::array kWealthPrices{288, 888, 2888, 6888, 13888, 25888, 48888, 88888};

/// How many steps the wealth offer has.
constexpr int Comm_WealthTimes() {
    return kWealthPrices.size();
}

/// The price in diamonds of a step (from 1) of the wealth offer.
constexpr std::optional<int> Comm_WealthPoint(int step) {
    if (step < 1 || step > Comm_WealthTimes()) return std::nullopt;
    return kWealthPrices[step - 1];
}

}  // namespace korvane
