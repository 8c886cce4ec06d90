#pragma once

#include "app/face/PopupLayer.h"
#include "app/helper/links/TargetArgs.h"

namespace korvane {

/// The card that tells what a short-term target will bring.
class TargetLayer : public PopupLayer {
public:
    explicit TargetLayer(TargetArgs args);

protected:
    void onExit() override;
};

}  // namespace korvane
