#pragma once

#include <cstdint>
#include <string>

namespace korvane {

/// The view of another player.
struct OtherArgs {
    static constexpr auto kScreen = "OtherScene";
    std::int64_t account_id = 0;
    /// Where Back leads.
    std::string return_scene = "MainScene";
};

}  // namespace korvane
