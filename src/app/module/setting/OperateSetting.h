#pragma once

#include <vector>

#include "app/face/PopupLayer.h"
#include "app/module/setting/ControlLayout.h"
#include "engine/widget/Slider.h"

namespace korvane {

/// The editor in which the player drags the battle controls about and sets their size and opacity.
class OperateSetting : public PopupLayer {
public:
    OperateSetting();

private:
    void placeToolBar(const Node& root);
    void addControl(Ref<Widget> control);
    void apply(const ControlLayout& layout);
    void onBtnBack(const TouchEvent& event);
    void onReset() { apply({}); }
    void onSliderScale(const TouchEvent& event);
    void onSliderAlpha(const TouchEvent& event);
    void onBtnControl(const TouchEvent& event);
    void updateFrameColor();
    double scalePercent() const;
    bool isStick(const Ref<Widget>& control) const { return control == controls.front(); }

    /// In the order of `kBattleControls`.
    std::vector<Ref<Widget>> controls;
    Ref<Slider> slider_scale;
    Ref<Slider> slider_alpha;
};

}  // namespace korvane
