#pragma once

#include <string_view>

#include "app/face/PopupLayer.h"

namespace korvane {

/// The base of the pop-ups that celebrate a gain: a dark screen, turning rays, and a button that closes it.
class ShiningPop : public PopupLayer {
protected:
    explicit ShiningPop(std::string_view layout);

    virtual void onBtnClose() { removeFromParent(); }

    Ref<Panel> main_node;
};

}  // namespace korvane
