#pragma once

#include "app/face/PopupLayer.h"

namespace korvane {

/// The settings pop-up: the volumes, and the ways to the control editor and to the publisher's user centre.
class SettingLayer : public PopupLayer {
public:
    SettingLayer();

private:
    void onBtnOper();
};

}  // namespace korvane
