#pragma once

#include <string>

namespace korvane {

/// The choice between the ladder and the honour battle.
struct SportChooseArgs {
    static constexpr auto kScreen = "SportChooseLayer";
};

struct SportArgs {
    static constexpr auto kScreen = "SportScene";
};

struct TournamentArgs {
    static constexpr auto kScreen = "ArenaScene";
};

struct HonorBattleArgs {
    static constexpr auto kScreen = "HonorBattleScene";
};

struct RankArgs {
    static constexpr auto kScreen = "RankScene";
    /// Where Back leads.
    std::string back_scene = "MainScene";
    /// The board chosen first, when the server offers it.
    int type = 1;
};

}  // namespace korvane
