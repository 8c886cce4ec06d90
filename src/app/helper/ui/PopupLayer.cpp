#include "app/face/PopupLayer.h"

#include "app/helper/ui/PopHelper.h"
#include "engine/action/Actions.h"
#include "engine/base/Runtime.h"

namespace korvane {
namespace {

// The second half of a double tap must not close what the first half opened.
constexpr double kCloseGuardSeconds = 0.8;

}  // namespace

PopupLayer::PopupLayer(PopupOptions options)
    : mask_closable(options.closable), result(options.result), created_at(runtime().clock.monotonic()) {
    makeMask(options.opacity);
}

void PopupLayer::onEnter() {
    Layer::onEnter();
    if (result) helper::pop::showsResult(*this);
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
    model_obj->opacity(0).run(act::fadeTo(0.5, opacity));
}

void PopupLayer::onMaskClick(const TouchEvent& event) {
    const bool settled = runtime().clock.monotonic() - created_at > kCloseGuardSeconds;
    if (mask_closable && settled && event.phase == TouchPhase::Ended) onPopClose();
}

}  // namespace korvane
