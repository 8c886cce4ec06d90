#pragma once

#include "app/helper/links/StageArgs.h"
#include "engine/scene/Layer.h"

namespace korvane {

/// The trial tower's scene, which holds its one layer over the tower's backdrop.
class TowerScene : public Layer {
public:
    explicit TowerScene(TowerArgs args);

protected:
    void onEnter() override;
};

}  // namespace korvane
