/*
 * Clamps each percentage for the subclass to show and, at 100, schedules the overlay's removal
 * once; a flag turns later calls away.
 */
#include "app/component/loading/LoadingOverlay.h"

#include "app/face/PopupLayer.h"
#include "engine/action/Actions.h"

namespace korvane {

LoadingOverlay::LoadingOverlay() {
    zOrder(kPopupZ);
}

void LoadingOverlay::setPercent(double percent) {
    if (removed) return;
    showPercent(std::clamp(percent, 0.0, 100.0));
    if (percent < 100) return;
    removed = true;
    run(act::sequence({act::delay(0.1), act::remove()}));
}

}  // namespace korvane
