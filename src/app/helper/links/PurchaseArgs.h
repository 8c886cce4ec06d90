#pragma once

#include "app/Prelude.h"

namespace korvane {

struct AddCoinArgs {
    static constexpr auto kScreen = "AddCoin";
    /// Called only when something was bought, as for energy and honour.
    Answer<void()> on_close;
};

struct AddEnergyArgs {
    static constexpr auto kScreen = "AddEnergy";
    Answer<void()> on_close;
};

struct AddHonorArgs {
    static constexpr auto kScreen = "AddHonor";
    Answer<void()> on_close;
};

}  // namespace korvane
