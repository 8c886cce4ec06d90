#pragma once

#include <optional>
#include <string>

namespace korvane {

struct GiftArgs {
    static constexpr auto kScreen = "GiftScene";
    /// Where the back button leads: the city when none is given.
    std::optional<std::string> back_scene;
};

}  // namespace korvane
