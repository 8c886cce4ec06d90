#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Picture.h"

namespace engine {

/// What a particle file describes. Its keys are the names of the fields; a span is written "{low,high}"
/// and a colour "{r,g,b,a}". Lengths are in points, times in seconds, angles in degrees.
struct ParticleEffect {
    /// Each particle draws its own value from between the two.
    struct Span {
        double low = 0;
        double high = 0;
    };

    /// Reads a .plist resource, once. Throws with the file's name when it is missing or broken.
    static std::shared_ptr<const ParticleEffect> load(std::string_view file);

    Picture picture;
    /// How many particles live at once.
    int count = 0;
    /// For how long particles are born: 0 for all at once, negative for ever.
    double duration = -1;
    Span life;
    /// Particles start in a box of this size around the emitter, and `radius` further along their direction.
    Vec2 area;
    Span radius;
    /// Anticlockwise from the right.
    Span angle{0, 360};
    Span speed;
    /// The rate at which the speed dies away.
    double drag = 0;
    Vec2 gravity;
    /// The picture's width at birth.
    Span size;
    /// The size at death, as a multiple of that at birth.
    double growth = 1;
    /// Per second. Particles that do not spin are cheaper to draw.
    Span spin;
    Color start_color;
    Color end_color;
    /// The share of its life in which a particle fades in.
    double fade_in = 0;
    bool additive = false;
};

}  // namespace engine
