#pragma once

namespace korvane {

/// The player panel.
struct AvatorArgs {
    static constexpr auto kScreen = "Avator";
};

}  // namespace korvane
