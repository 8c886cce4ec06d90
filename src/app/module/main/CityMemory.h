#pragma once

#include <optional>

#include "engine/base/Geometry.h"

namespace korvane {

/// What the city remembers from one visit to the next: `state::comm().memory<CityMemory>()`.
struct CityMemory {
    bool is_first_in = true;
    bool is_switcher_open = true;
    /// The city's scroll position; absent until the city has been left once.
    std::optional<engine::Vec2> map_pos;
    /// The bits of `client_flag` that the city has asked for and not been refused.
    int requested_buildings = 0;
};

}  // namespace korvane
