#pragma once

#include <memory>
#include <vector>

#include "tools/bake/Options.h"
#include "tools/bake/art/ArtLibrary.h"
#include "tools/bake/art/Painter.h"
#include "tools/bake/core/Plan.h"

namespace bake {

/// What the stages work with. It outlives their jobs.
struct Workshop {
    Workshop(const Options& options, const Sources& sources)
        : options(options), sources(sources), art(sources), painter(options) {}

    const Options& options;
    const Sources& sources;
    ArtLibrary art;
    Painter painter;
};

/// Reads one kind of source and says which files come of it. The costly work belongs in the jobs.
class Stage {
public:
    virtual ~Stage() = default;
    virtual void plan(const Workshop& workshop, Plan& plan) const = 0;
};

std::vector<std::unique_ptr<Stage>> allStages();

}  // namespace bake
