#pragma once

#include "app/Prelude.h"

/// The pop-ups of the honour battles' hub.
namespace korvane {

/// The current grade and the next.
struct HonorScoreArgs {
    static constexpr auto kScreen = "HonorBattleScore";
};

/// The reward of every grade, and the mode's top ten.
struct HonorRankArgs {
    static constexpr auto kScreen = "HonorBattleRank";
    /// When it closes.
    Answer<void()> on_close;
};

/// The three weekly missions.
struct HonorWeekArgs {
    static constexpr auto kScreen = "HonorBattleWeek";
};

}  // namespace korvane
