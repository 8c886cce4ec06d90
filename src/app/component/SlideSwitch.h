#pragma once

#include "app/Prelude.h"
#include "engine/widget/Image.h"

namespace korvane {

/// An on/off switch that is tapped, or dragged by its knob.
class SlideSwitch : public Widget {
public:
    /// The callback gets the new state at every change.
    explicit SlideSwitch(bool on = false, Answer<void(bool)> toggle_callback = {});

    bool isOn() const { return is_on; }
    void setOn(bool on);

private:
    void onBtnEvent(const TouchEvent& event);
    void onNodeEvent() { setOn(!is_on); }

    bool is_on;
    Answer<void(bool)> toggle_callback;
    Ref<Image> on_bg = add<Image>("#ui/public/slide_switch_on.png");
    Ref<Image> off_bg = add<Image>("#ui/public/slide_switch_off.png");
    Ref<Image> btn = add<Image>("#ui/public/slide_switch_btn.png");
    Vec2 on_pos;
    Vec2 off_pos;
};

}  // namespace korvane
