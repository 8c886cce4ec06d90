/*
 * Draws one moment of a scene change, from the old scene at fraction 0 to the new one at 1. The
 * scenes come as callbacks that take a transform, and nothing is kept between calls.
 */
#include "engine/scene/Transition.h"

#include <cmath>

namespace engine {

void Transition::draw(Canvas& canvas, Size screen, double fraction, const SceneDrawing& from,
                      const SceneDrawing& to) const {
    const auto& nearer = fraction < 0.5 ? from : to;
    switch (kind) {
        case Kind::None: to({}); break;
        case Kind::Fade:
            nearer({});
            // The cover is half opaque at 0.25 and full at 0.5, which hides the switch of scenes.
            canvas.fillRect(Rect(screen),
                            {.color = color.withAlpha(toChannel(255 * (1 - std::abs(2 * fraction - 1))))});
            break;
        case Kind::CrossFade:
            from({});
            canvas.faded(toChannel(255 * fraction), [&] {
                // Black under the new scene lets its empty places fade the old one out too.
                canvas.fillRect(Rect(screen), {.color = kBlack});
                to({});
            });
            break;
        case Kind::ShrinkGrow: {
            // Both ease out: quick at first, slow at the end.
            const double grown = std::sqrt(fraction);
            canvas.fillRect(Rect(screen), {.color = color});
            from(Transform::scaling({1 - grown, 1 - grown}, {screen.width * 2 / 3, screen.height / 2}));
            to(Transform::scaling({grown, grown}, {screen.width / 3, screen.height / 2}));
            break;
        }
        case Kind::Flip: {
            // Each scene also draws back to half its size as it turns edge-on.
            const double zoom = 0.5 + 0.5 * std::abs(2 * fraction - 1);
            // The width reaches 0 at 0.5, just as the scenes switch; the absolute value keeps the
            // second one from being mirrored.
            const double turned = std::abs(std::cos(radians(180 * fraction)));
            const auto narrowed = Transform::scaling({turned * zoom, zoom}, screen.center());
            canvas.clipped(Rect(screen), narrowed, [&] { nearer(narrowed); });
            break;
        }
    }
}

}  // namespace engine
