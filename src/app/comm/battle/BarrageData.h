#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace korvane {

/// A pattern of bullets: the same bundles, wave after wave. Times are those of the battle clock.
struct BarrageConfig {
    struct Bundle {
        /// After the start of the wave.
        int time = 0;
        int angle = 0;
        int x = 0;
        int y = 0;
        /// Empty for a straight flight.
        std::string_view curve;
    };

    std::string_view barrage_name;
    /// A `BarrageStyle`.
    int bundle_style = 1;
    int bundle_rotate = 0;
    int fix_dir = -1;
    std::optional<std::string_view> curve;
    int wave = 1;
    /// The least time from the start of one wave to the start of the next.
    int wave_interval = 0;
    /// By rising time.
    std::vector<Bundle> bundle_define;
};

/// By barrage id.
const std::map<int, BarrageConfig>& barrage_configs();

}  // namespace korvane
