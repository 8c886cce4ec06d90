#pragma once

namespace korvane {

/// The world boss's map, which is joined afresh at every entry.
struct WorldBossArgs {
    static constexpr auto kScreen = "WorldBossScene";
};

}  // namespace korvane
