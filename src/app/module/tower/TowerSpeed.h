#pragma once

#include "app/face/PopupLayer.h"
#include "app/helper/links/TowerArgs.h"
#include "engine/widget/Panel.h"

namespace korvane {

/// The confirmation of a tower sweep: the previous climb's floor, the floors that the sweep passes, and their price in
/// sweep tickets with what is lacking. The server decides whether the tickets suffice.
class TowerSpeed : public PopupLayer {
public:
    explicit TowerSpeed(TowerSpeedArgs args);

private:
    void onBtnSure();

    TowerSpeedArgs args;
    Ref<Panel> root;
};

}  // namespace korvane
