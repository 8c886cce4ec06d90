#pragma once

#include <string_view>

#include "app/Prelude.h"
#include "engine/animation/ParticleSystem.h"

namespace korvane::helper::particle {

struct Options {
    /// The node removes itself once it has finished.
    bool auto_remove = true;
    ParticleSystem::PositionType position_type = ParticleSystem::PositionType::Relative;
};

/// By a name without its ending, such as "particle/ui/star_smoke".
Ref<ParticleSystem> create(std::string_view name, const Options& options = {});

/// Adds a light of `level` 0 to 4 that circles along the cell's border for ever.
Ref<ParticleSystem> itemLight(Ref<Node> cell, int level, bool strong = false);

}  // namespace korvane::helper::particle
