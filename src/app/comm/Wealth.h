#pragma once

#include <array>
#include <optional>

#include "engine/base/Random.h"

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

struct WealthDraw {
    int price = 0;
    int reward = 0;
};

/// The price of a step and what it pays back, which is 110% to 150% of it.
std::optional<WealthDraw> Comm_WealthPoint(int step, engine::Random& random);

}  // namespace korvane
