/*
 * Builds the two effects for a landing star or stamp: a blinking light laid over a node, and an
 * eased action that fades and scales together.
 */
#include "app/module/result/Effects.h"

#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "engine/layout/Layout.h"
#include "engine/render/Sprite.h"

namespace korvane::result {

void flash(Ref<Node> node, std::string_view picture) {
    const auto light = make<Sprite>(picture);
    light->state<engine::DeliberateOverlap>() = {.reason = "a light flashes over a star or a banner as it lands",
                                                 .passing = true};
    helper::layout::addChildCenter(node, light);
    helper::action::runBlink(light, 0.2, 1);
    // The slow blink is put off by two seconds so that it follows the quick one.
    light->perform([light] { helper::action::runBlink(light, 2, 2); }, 2);
}

// Fade and scaling run side by side, so with a shrink longer than 0.3 seconds the node is fully
// visible before it settles.
Action slam(double shrink_seconds, double scale) {
    return act::ease(act::spawn({act::fadeIn(0.3), act::scaleTo(shrink_seconds, scale)}), easing::rateIn(5));
}

}  // namespace korvane::result
