#pragma once

#include "app/helper/links/ContestArgs.h"
#include "engine/scene/Layer.h"

namespace korvane {

/// The ladder's scene.
class SportScene : public Layer {
public:
    explicit SportScene(SportArgs args);
};

}  // namespace korvane
