#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/bake/art/Canvas.h"
#include "tools/bake/art/Recipe.h"
#include "tools/bake/core/Plan.h"

namespace bake {

struct Frame {
    PictureInfo info;
    /// Gives the pixels. Runs on any thread, after the loose pictures have been baked.
    std::function<Canvas(Language)> paint;
};

/// Frames that are packed into one texture, with a .plist file that says where each one is.
struct Sheet {
    /// Without an extension.
    std::string name;
    Origin origin;
    /// When above 0, the frames may fill that many sheets, whose names end in 0, 1 and so on.
    int pages = 0;
    /// Gives each frame a sheet of its own, named as pages are, so that the first one shown is decoded alone.
    bool sheet_per_frame = false;
    std::vector<Frame> frames;

    /// Plans the .plist and .png files, and English ones where a frame has words.
    void addTo(Plan& plan) const;
};

}  // namespace bake
