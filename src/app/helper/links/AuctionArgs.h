#pragma once

#include "app/Prelude.h"

namespace korvane {

/// The auction house: the common kind is a scene of its own, the medal kind lies over the medal screen.
struct AuctionArgs {
    static constexpr auto kScreen = "AuctionScene";
    enum class Kind { Common, Medal };
    Kind auction_type = Kind::Common;
    /// Called by Back before the scene leaves.
    Answer<void()> on_close;
};

/// The time-limited medals bought in the medal auction, apart from the hero medals.
struct TimedMedalArgs {
    static constexpr auto kScreen = "MedalScene";
};

}  // namespace korvane
