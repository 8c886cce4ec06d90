#pragma once

#include <vector>

#include "engine/base/Files.h"

namespace bake {

/// Where a bake finds its input and puts its result.
struct Options {
    std::vector<engine::Path> sources;
    engine::Path output;
    /// The icon set, as the JSON file that scripts/setup fetches.
    engine::Path glyphs;
    /// Where results are kept for other checkouts; nowhere when empty.
    engine::Path cache;
    engine::Path main_font = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    engine::Path fallback_font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    /// For Latin captions and digits in pictures.
    engine::Path display_font = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

}  // namespace bake
