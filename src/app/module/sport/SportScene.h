#pragma once

#include "app/helper/links/ContestArgs.h"
#include "engine/scene/Layer.h"

namespace korvane {

/// The ladder's scene.
class SportScene : public Layer {
public:
    explicit SportScene(SportArgs args);

protected:
    /// The city's music, also back from a ladder battle.
    void onEnter() override;
};

}  // namespace korvane
