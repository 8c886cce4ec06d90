#include "app/comm/Wealth.h"

namespace korvane {
namespace {

/// In percent. Each band of rewards is a tenth of the price wide.
constexpr std::array kBandChances{50, 35, 12, 3};
constexpr int kLowestTenths = 11;

}  // namespace

std::optional<WealthDraw> Comm_WealthPoint(int step, engine::Random& random) {
    const auto price = Comm_WealthPoint(step);
    if (!price) return std::nullopt;

    int band = 0;
    for (int roll = random.between(0, 99); roll >= kBandChances[band]; ++band) roll -= kBandChances[band];
    const auto edge = [&](int index) { return *price * (kLowestTenths + index) / 10; };
    // An edge between two bands belongs to the lower one.
    return WealthDraw{*price, random.between(band == 0 ? edge(0) : edge(band) + 1, edge(band + 1))};
}

}  // namespace korvane
