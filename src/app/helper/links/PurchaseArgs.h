#pragma once

#include <functional>

namespace korvane {

struct AddCoinArgs {
    static constexpr auto kScreen = "AddCoin";
    /// Called only when something was bought, as for energy and honour.
    std::function<void()> on_close;
};

struct AddEnergyArgs {
    static constexpr auto kScreen = "AddEnergy";
    std::function<void()> on_close;
};

struct AddHonorArgs {
    static constexpr auto kScreen = "AddHonor";
    std::function<void()> on_close;
};

}  // namespace korvane
