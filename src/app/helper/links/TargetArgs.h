/*
 * Carries a target's id, 0 unless set, to the screen `TargetLayer`.
 */
#pragma once

namespace korvane {

struct TargetArgs {
    static constexpr auto kScreen = "TargetLayer";
    int target_id = 0;
};

}  // namespace korvane
