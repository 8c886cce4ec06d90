#pragma once

#include <functional>

#include "engine/render/Canvas.h"

namespace engine {

/// How one scene gives way to the next.
struct Transition {
    /// `Flip`: the scene turns edge-on about the vertical middle while it draws back to half its size, and the next
    /// turns and comes forward in its place.
    /// `ShrinkGrow`: the scene shrinks away to a point right of the middle while the next grows from one left of it,
    /// over the colour.
    enum class Kind { None, Fade, CrossFade, Flip, ShrinkGrow };
    using SceneDrawing = std::function<void(const Transform&)>;

    /// Draws the moment at which `fraction` of the transition has passed.
    void draw(Canvas& canvas, Size screen, double fraction, const SceneDrawing& from, const SceneDrawing& to) const;

    Kind kind = Kind::None;
    double seconds = 0.3;
    /// What a fade passes through, and what a shrink and grow shows around the scenes.
    Color color = kBlack;
};

}  // namespace engine
