#pragma once

#include "tools/bake/art/Canvas.h"

namespace bake {

/// The finish of a layer, which is worked on its pixels because the SVG rasteriser has no filters.
/// Lengths are in pixels; the light comes from above and a little to the left.
struct Effects {
    float blur = 0;
    /// From 0 to 1.
    float gray = 0;
    /// From 0 to 1.
    float grain = 0;
    /// Negative for a sunken edge.
    float bevel = 0;
    /// A shadow that falls inwards from the edge.
    float inner = 0;
    float outline = 0;
    Color outline_color = kBlack;
    float glow = 0;
    Color glow_color = kWhite;
    float shadow = 0;

    /// The finished layer, grown on all sides alike by as far as the effects reach.
    Canvas apply(Canvas layer) const;
};

/// A number from 0 up to 1 that depends only on the arguments and looks random.
float hashNoise(int a, int b);

}  // namespace bake
