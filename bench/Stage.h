/*
 * Gives benches a runtime and a director without a window.
 */
#pragma once

#include "engine/base/Runtime.h"
#include "engine/scene/Director.h"
#include "tests/support/base/TempFolder.h"

namespace bench {

inline constexpr engine::Size kScreen{960, 640};
inline constexpr double kFrame = 1.0 / 60;

/// An empty stage on virtual time.
struct Stage {
    // Members are built in this order: the runtime takes the clock and the folder's path.
    support::TempFolder folder;
    engine::ManualClock clock;
    engine::Runtime runtime{clock, engine::TimeZone::fixed(0), 1, folder.path()};
    engine::Director stage{kScreen};
};

}  // namespace bench
