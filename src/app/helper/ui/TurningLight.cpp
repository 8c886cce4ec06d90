/*
 * Moves a panel's light under a spinning node and hangs that node in a stencil clip, so the light
 * turns while the window's outline stays still.
 */
#include "app/helper/ui/TurningLight.h"

#include "engine/action/Actions.h"
#include "engine/render/StencilClip.h"

namespace korvane::helper::action {
namespace {

constexpr double kTurn = 2;
constexpr int kClipZ = 2;

}  // namespace

void turnLightInWindow(Node& panel) {
    if (panel.child("clipping_node")) return;
    const auto light = panel.child("rotate_panel");
    const auto turning = make<Node>();
    // The light's own position must be read before pos(0, 0) clears it, and C++17 evaluates it
    // first.
    turning->pos(light->pos()).cascadeOpacity(true).addChild(light->pos(0, 0));
    turning->run(act::forever(act::rotateBy(kTurn, 360)));
    const auto clip = make<StencilClip>(panel.child("circle_half3")->hide());
    clip->name("clipping_node").cascadeOpacity(true).addChild(turning).addTo(panel, kClipZ);
}

}  // namespace korvane::helper::action
