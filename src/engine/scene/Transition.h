#pragma once

#include <functional>

#include "engine/render/Canvas.h"

namespace engine {

/// How one scene gives way to the next.
struct Transition {
    enum class Kind { None, Fade, CrossFade, Flip };
    using SceneDrawing = std::function<void(const Transform&)>;

    /// Draws the moment at which `fraction` of the transition has passed.
    void draw(Canvas& canvas, Size screen, double fraction, const SceneDrawing& from, const SceneDrawing& to) const;

    Kind kind = Kind::None;
    double seconds = 0.3;
    /// What a fade passes through.
    Color color = kBlack;
};

}  // namespace engine
