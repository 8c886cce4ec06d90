#pragma once

#include "app/face/PopupLayer.h"

namespace korvane {

/// Five ways to more combat power, for the goals that ask for it.
class PromoteLayer : public PopupLayer {
public:
    PromoteLayer();
};

}  // namespace korvane
