#pragma once

namespace korvane {

struct MissionArgs {
    static constexpr auto kScreen = "MissionScene";
    /// From 1; 0 leaves the choice to the screen.
    int tab = 0;
};

}  // namespace korvane
