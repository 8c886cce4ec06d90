#pragma once

#include "app/helper/links/ArsenalArgs.h"
#include "engine/scene/Layer.h"

namespace korvane {

/// The pets' home: a backdrop, the top bar and the carousel of every pet.
class PetScene : public Layer {
public:
    explicit PetScene(PetListArgs args = {});
};

}  // namespace korvane
