#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace korvane {

struct ActivityArgs {
    static constexpr auto kScreen = "ActivityScene";
    /// The scene that the back button enters; the city's by default.
    std::optional<std::string> back_scene;
};

struct WelfareArgs {
    static constexpr auto kScreen = "WelfareScene";
};

struct SevenArgs {
    static constexpr auto kScreen = "SevenScene";
};

struct RichmanArgs {
    static constexpr auto kScreen = "RichmanScene";
    /// Opened for a hero's equipment: Back returns to his sheet.
    std::optional<std::int64_t> hero_id;
};

}  // namespace korvane
