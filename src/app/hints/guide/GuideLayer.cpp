/*
 * Lays a spotlight over the running scene: a finger on the target control, a rectangle where taps
 * count and, for a compulsory step, a block on touches elsewhere. makeMask() schedules the step's
 * dialogue, then places the spotlight at once or after a delay that runs as an action of the
 * target. Touches pass through claimTouch() and followTouch(), which remove the spotlight after a
 * proper tap or answer a stray one with a shrinking circle. place() and makeFullMask() both begin
 * with removeMask(), so two spotlights never stand together.
 */
#include "app/hints/guide/GuideLayer.h"

#include <cmath>

#include "app/csv/rows/GuideRow.h"
#include "app/face/Router.h"
#include "app/helper/ui/AnimationHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/hints/guide/DialogManager.h"
#include "app/hints/guide/GuideManager.h"
#include "engine/base/Runtime.h"
#include "engine/layout/Layout.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Shapes.h"
#include "engine/render/StencilClip.h"

namespace korvane {
namespace {

constexpr int kFingerZ = kGuideZ - 1;
constexpr int kHintOpacity = 100;
constexpr int kHintSteps = 40;
constexpr double kHintTick = 0.01;
constexpr double kDialogDelay = 0.01;
/// Its target sits in a list that the player may have scrolled.
constexpr int kGunStoreStep = 147;

bool isCompulsory() {
    const auto step = state::guide().curGuide();
    return step && csv<GuideRow>(*step)->is_compulsory() == 1;
}

Ref<Node> rootOf(Ref<Node> node) {
    while (node->parent()) node = node->parent();
    return node;
}

}  // namespace

GuideLayer::GuideLayer() : rect_hole(make<Shapes>()), circle_hole(make<Shapes>()) {
    name("guide_layer").zOrder(kGuideZ).touchable(true);
    state<engine::DeliberateOverlap>() = {
        .reason = "a compulsory step keeps every touch from the screen but its target", .shield = true};
    // This shade is all but invisible at opacity 1; the touches themselves are held back by
    // blocksTouch().
    rect_clip = addShade(rect_hole, 1);
    circle_clip = addShade(circle_hole, kHintOpacity);
    circle_clip->name("hint");
}

Ref<StencilClip> GuideLayer::addShade(Ref<Shapes> hole, int opacity) {
    const auto clip = add<StencilClip>(hole);
    // Inverted, the clip draws its mask everywhere except in the hole.
    clip->inverted(true).hide();
    clip->add<ColorLayer>(kBlack.withAlpha(opacity))->name("mask");
    return clip;
}

void GuideLayer::makeMask(Node& parent, Ref<Node> control, const MaskOptions& options) {
    // This comes before the test for a target, because stopGuide() clears the current step that
    // the dialogue is looked up by.
    scheduleDialog(parent);
    if (!control) return state::guide().stopGuide();
    if (options.delay <= 0) return place(control, options);

    // makeFullMask() takes down the old spotlight and notes the control, so touches are blocked
    // during the delay as well.
    if (isCompulsory()) makeFullMask(control);
    // A screen that the player has left lives on through the change of scene, and its spotlight would then stand over
    // the next one.
    const auto placeIfShown = [this, control, options] {
        if (rootOf(control) == Router::getCurScene().scene) place(control, options);
    };
    // The tag matters: isAwaiting() looks for an action with it to tell whether the delay is still
    // running.
    control->perform(owned(this, placeIfShown), options.delay, {.tag = GUIDE_SPECIAL_ACTION_TAG});
}

void GuideLayer::scheduleDialog(Node& parent) const {
    const auto step = state::guide().curGuide();
    const auto scene = Router::getCurScene().scene;
    // The manager records the last step after this call returns, so a step's second spotlight
    // finds itself there and does not open the dialogue again.
    if (!step || step == state::guide().lastGuide() || rootOf(parent) != scene) return;
    // The id is copied because the current step may have changed or ended by the time this runs.
    const auto open = [id = *step] {
        state::dialog().start_dialog(csv<GuideRow>(id)->half_say());
        state::dialog().showDailog();
    };
    scene->perform(open, kDialogDelay, {.tag = GUIDE_SPECIAL_ACTION_TAG});
}

void GuideLayer::makeFullMask(Ref<Node> control) {
    removeMask();
    awaited = std::move(control);
}

// The delay is an action of the control and ends with it, so the block cannot outlast the spotlight that it waits for.
bool GuideLayer::isAwaiting() const {
    return awaited && awaited->acting(GUIDE_SPECIAL_ACTION_TAG);
}

void GuideLayer::place(Ref<Node> control, const MaskOptions& options) {
    removeMask();
    target = std::move(control);
    target_area = Rect(target->toWorld({}) + options.offset, target->size());
    is_last = options.is_last;
    // A control that has been scrolled off the screen cannot be insisted on: no touch would ever get through.
    force = isCompulsory() && Rect(screenSize()).contains(target_area->center());

    finger = helper::animation::createByName("shouzhi");
    finger->name("guide").pos(target->size().center()).addTo(target, kFingerZ);
    finger->state<engine::DeliberateOverlap>() = {.reason = "the finger and its ring point at the step's target",
                                                  .pointing = true};
    rect_hole->clear().rect(*target_area, kWhite);
    rect_clip->visible(force);
}

void GuideLayer::removeMask() {
    if (finger) finger->removeFromParent();
    finger = target = awaited = nullptr;
    target_area.reset();
    force = is_last = false;
    hint_timer.cancel();
    rect_clip->hide();
    circle_clip->hide();
}

void GuideLayer::openAnimation() {
    if (!target_area) return;
    // The margin shrinks from half the screen's height to about zero in steps of a fortieth. For a
    // height of 640 it starts at 320 and count runs 1, 9, 17 and so on; the 41st tick reaches 321,
    // stops the timer and draws a margin of -1.
    const double max_count = size().height / 2;
    drawCircle(max_count);
    circle_clip->show();
    hint_timer.cancel();
    hint_timer = runtime().scheduler.every(this, kHintTick, [this, max_count, count = 1.0]() mutable {
        if (count >= max_count) hint_timer.cancel();
        drawCircle(max_count - count);
        count += max_count / kHintSteps;
    });
}

void GuideLayer::drawCircle(double margin) {
    // Half the diagonal gives the circle through the target's corners: 60 by 80 makes a radius of
    // 50.
    const double radius = std::hypot(target_area->width, target_area->height) / 2;
    circle_hole->clear().dot(target_area->center(), radius + margin, kWhite);
}

bool GuideLayer::blocksTouch(Vec2 world) const {
    return isBlocking() || (force && !isInside(world));
}

TouchClaim GuideLayer::claimTouch(const Touch& touch) {
    touch_began_in = isInside(touch.pos);
    return blocksTouch(touch.pos) ? TouchClaim::Swallow : TouchClaim::Share;
}

void GuideLayer::followTouch(const Touch& touch) {
    if (touch.phase != TouchPhase::Ended || !target_area) return;
    auto& guide = state::guide();
    // The area was measured when the spotlight was placed, so for this step it is measured again
    // before the release is judged.
    if (!force && target && guide.curGuide() == kGunStoreStep && Router::getCurScene().name == "GunStoreScene") {
        target_area = Rect(target->toWorld({}), target->size());
    }
    // Both ends of the touch must lie inside, so a drag that merely finishes on the target does
    // not count.
    if (touch_began_in && isInside(touch.pos)) {
        // is_last is read first, since removeMask() resets it.
        if (is_last) guide.stopGuide();
        removeMask();
    } else if (force) {
        openAnimation();
    }
}

}  // namespace korvane
