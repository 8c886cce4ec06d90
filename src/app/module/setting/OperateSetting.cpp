/*
 * Lets the player drag the battle controls about and scale or fade them with two sliders. The
 * constructor collects the controls in the order of kBattleControls and then applies the stored
 * layout; positions are matched to controls by index and the first control is taken for the stick,
 * so that order must hold. Drags and sliders change only the nodes, and the nodes are the working
 * state. The back button reads them and the sliders into a ControlLayout and saves it; reset
 * applies an empty layout without saving.
 */
#include "app/module/setting/OperateSetting.h"

#include <algorithm>
#include <cmath>

#include "app/config/Colors.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Director.h"
#include "engine/widget/Button.h"

namespace korvane {

namespace {

using helper::layout::align;

/// Controls stay below a guide line this far from the top. The top of the first skill button's default place is
/// 110 points down, so the line stands above it, for the default to stand clear.
constexpr double kToolBarHeight = 105;
/// How far a control of normal size may stand out of the screen, where it may at all.
constexpr double kOverhang = 50;
/// Controls stay this visible while the opacity is being set.
constexpr double kFaintest = 25;
// The slider's 0 to 100 covers scales of 75 to 125, so one percent of the slider is 0.5 of scale
// and its middle is the normal 100.
constexpr double kScalePerPercent = (ControlLayout::kLargestScale - ControlLayout::kSmallestScale) / 100;

// Heights count from the bottom: a screen 640 high has its line at 535.
double guideLine() {
    return screenSize().height - kToolBarHeight;
}

/// The step of a stretch along one axis, or 0 if it would leave 0 to `limit`. One that is outside already moves freely.
double allowedStep(double step, double low, double high, double limit) {
    // With low 10, high 110 and limit 960, a step of -10 is taken and one of -11 becomes 0: a step
    // is dropped whole, not shortened. Without the test of inside(0), a control that starts
    // outside could not be dragged back by small steps.
    const auto inside = [&](double shift) { return low + shift >= 0 && high + shift <= limit; };
    return inside(step) || !inside(0) ? step : 0;
}

}  // namespace

OperateSetting::OperateSetting() : PopupLayer({.closable = true}) {
    name("operate");
    const auto root = Layouts::loadJson(*this, "OperateSetting.csb", {.spread = true});
    slider_scale = root->child<Slider>("slider_scale");
    slider_alpha = root->child<Slider>("slider_alpha");
    slider_scale->onTouch(handler(this, &OperateSetting::onSliderScale));
    slider_alpha->onTouch(handler(this, &OperateSetting::onSliderAlpha));
    root->child<Button>("back_btn")->onTouch(handler(this, &OperateSetting::onBtnBack));
    root->child<Button>("reset_btn")->onTouch(ClickServices::commClickHandler(this, &OperateSetting::onReset));
    placeToolBar(*root);
    for (const auto& control : kBattleControls) addControl(root->child<Widget>(control.name));
    apply(ControlLayout::load());
}

void OperateSetting::placeToolBar(const Node& root) {
    align(root.child("tool_bar")->size(screenSize().width, kToolBarHeight), "lt", {0, 0});
    align(root.child("guide_line")->size(screenSize().width, 1), "lt", {0, kToolBarHeight});
    align(root.child("back_btn"), "rt", {20, 20});
    // The reset button is placed before the sliders because they take their x from it. Each
    // caption then stands 303 points to the left of its slider, at the same height.
    const auto reset = align(root.child("reset_btn"), "rt", {120, 16});
    const auto placeSlider = [&](Ref<Node> slider, std::string_view caption, double top) {
        align(slider, "t", {top})->px(reset->px() - 344);
        root.child(caption)->pos(slider->pos() - Vec2(303, 0));
    };
    placeSlider(slider_scale, "Text_1", 20);
    placeSlider(slider_alpha, "Text_1_Copy", 70);
}

void OperateSetting::addControl(Ref<Widget> control) {
    const auto size = control->size();
    // The frame shows where a control is, however faint that has been made.
    control->onTouch(handler(this, &OperateSetting::onBtnControl)).cascadeOpacity(false);
    // As a child of the control, the frame moves and scales with it. updateFrameColor finds it by
    // its name.
    control->add<Shapes>()
        ->outline({{0, 0}, size.at({1, 0}), size.at({1, 1}), size.at({0, 1})}, 2, kWhite)
        .name("frame");
    controls.push_back(control);
}

void OperateSetting::apply(const ControlLayout& layout) {
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const auto& control = controls[i];
        if (const auto& stored = layout.positions[i]) {
            // Stored points are in world coordinates, as onBtnBack writes them, and must be
            // brought into the parent's space.
            control->pos(control->parent()->toLocal(*stored)).scale(layout.scale / 100);
            if (!isStick(control)) control->opacity(layout.opacity);
        } else {
            // With no stored point the control gets its normal size and full opacity, whatever
            // scale and opacity the layout holds.
            const auto& standard = kBattleControls[i];
            align(control->scale(1).opacity(255), standard.edges, {standard.distances.x, standard.distances.y});
        }
    }
    // The inverse of scalePercent: a scale of 100 gives (100 - 75) / 0.5 = 50 percent. A reset
    // therefore puts this slider in the middle and the opacity slider at 100.
    slider_scale->percent((layout.scale - ControlLayout::kSmallestScale) / kScalePerPercent);
    slider_alpha->percent(layout.opacity / 255 * 100);
    updateFrameColor();
}

double OperateSetting::scalePercent() const {
    return ControlLayout::kSmallestScale + slider_scale->percent() * kScalePerPercent;
}

void OperateSetting::onSliderScale(const TouchEvent&) {
    for (const auto& control : controls) control->scale(scalePercent() / 100);
    // Growing controls can come to overlap or pass the guide line without having been dragged.
    updateFrameColor();
}

void OperateSetting::onSliderAlpha(const TouchEvent&) {
    for (const auto& control : controls) {
        // The lower limit is for display only: with the slider at 50 the controls show at 140,
        // while onBtnBack stores 127.5.
        if (!isStick(control)) control->opacity(std::lerp(kFaintest, 255.0, slider_alpha->percent() / 100));
    }
}

void OperateSetting::onBtnControl(const TouchEvent& event) {
    if (event.phase != TouchPhase::Moved) return;
    const auto control = event.sender;
    const auto box = control->worldBox();
    const double overhang = kOverhang * control->scale();
    // Only the stick may stand out at the sides; every control may at the bottom, and none may
    // pass the guide line by a drag. The allowance grows with the control: at a scale of 1.25 it
    // is 62.5 points.
    const double sides = isStick(control) ? overhang : 0;
    // The box is narrowed by the allowance before the check. With an overhang of 50, a control
    // whose bottom is at -40 counts as standing at 10 and may go down 10 more. The axes are
    // checked apart, so a control held at one edge still slides along it.
    const Vec2 step(allowedStep(event.delta().x, box.x + sides, box.right() - sides, screenSize().width),
                    allowedStep(event.delta().y, box.y + overhang, box.top(), guideLine()));
    control->pos(control->pos() + step);
    updateFrameColor();
}

// Tests each control against all the others, so both of an overlapping pair turn red. The colour
// is a signal to the player; dragging and saving do not consult it.
void OperateSetting::updateFrameColor() {
    for (const auto& control : controls) {
        const auto box = control->worldBox();
        const bool overlaps = std::ranges::any_of(controls, [&](const auto& other) {
            return other != control && !box.intersection(other->worldBox()).empty();
        });
        control->child("frame")->color(overlaps || box.top() > guideLine() ? COLOR_RED : COLOR_GREEN);
    }
}

void OperateSetting::onBtnBack(const TouchEvent& event) {
    if (event.phase != TouchPhase::Ended) return;
    ControlLayout layout{.scale = scalePercent(), .opacity = slider_alpha->percent() / 100 * 255};
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // Every control gets a point, also one that was never moved, so after a save the defaults
        // of kBattleControls no longer place it until a reset.
        layout.positions[i] = controls[i]->parent()->toWorld(controls[i]->pos());
    }
    layout.save();
    removeFromParent();
    helper::pop::message(LANG("BATTLE_SET_OK"));
}

}  // namespace korvane
