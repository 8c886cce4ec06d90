#include "app/face/PopupLayer.h"

#include "app/helper/ui/PopHelper.h"
#include "engine/action/Actions.h"
#include "engine/base/Runtime.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"

namespace korvane {
namespace {

// The second half of a double tap must not close what the first half opened.
constexpr double kCloseGuardSeconds = 0.8;
/// How soon after a tap the next counts as the second half of a double tap, as the click handlers count.
constexpr double kDoubleTapSeconds = 0.3;

/// Takes every touch where a pop-up stood, for the rest of a double tap whose first half closed it.
class CloseGuard : public Node {
public:
    explicit CloseGuard(double seconds) {
        name("_close_guard_").touchable(true);
        perform([this] { removeFromParent(); }, seconds);
    }

protected:
    TouchClaim claimTouch(const Touch&) override { return TouchClaim::Swallow; }
};

}  // namespace

PopupLayer::PopupLayer(PopupOptions options)
    : mask_closable(options.closable), result(options.result), created_at(runtime().clock.monotonic()) {
    makeMask(options.opacity);
}

void PopupLayer::onEnter() {
    Layer::onEnter();
    if (result) helper::pop::showsResult(*this);
}

void PopupLayer::onExit() {
    Layer::onExit();
    guardBeneath();
}

void PopupLayer::guardBeneath() {
    const auto beneath = parent();
    // A pop-up that leaves with its scene leaves nothing to guard.
    if (!beneath || !beneath->onStage()) return;
    const double since_tap = runtime().clock.monotonic() - director().input.lastRelease();
    if (since_tap >= kDoubleTapSeconds) return;
    const auto guard = make<CloseGuard>(kDoubleTapSeconds - since_tap);
    guard->size(size()).anchor(anchor()).pos(pos());
    beneath->addChild(guard, zOrder());
}

void PopupLayer::setModelOpacity(int opacity) {
    model_obj->stop().opacity(opacity);
}

void PopupLayer::disableMask() {
    model_obj->hide();
    // The layer lies in front of its mask, so it takes the touches only from now on.
    touchable(true);
}

void PopupLayer::makeMask(int opacity) {
    model_obj = add<Panel>();
    model_obj->fill(kBlack).onTouch(handler(this, &PopupLayer::onMaskClick));
    model_obj->name("mask").zOrder(-100).size(size()).anchor(kCenter).pos(size().center());
    model_obj->state<engine::DeliberateOverlap>() = {.reason = "a pop-up dims and shuts the screen beneath it",
                                                     .veil = true};
    model_obj->opacity(0).run(act::fadeTo(0.5, opacity));
}

void PopupLayer::onMaskClick(const TouchEvent& event) {
    const bool settled = runtime().clock.monotonic() - created_at > kCloseGuardSeconds;
    if (mask_closable && settled && event.phase == TouchPhase::Ended) onPopClose();
}

}  // namespace korvane
