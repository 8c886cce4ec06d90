#pragma once

#include <string>

#include "tools/bake/art/ArtLibrary.h"

namespace bake {

/// The property list of a <Particles> recipe, as `engine::ParticleEffect` reads it.
std::string particleFile(const Element& recipe, const ArtLibrary& art);

}  // namespace bake
