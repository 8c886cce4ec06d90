#pragma once

#include "app/helper/links/ArsenalArgs.h"
#include "engine/scene/Layer.h"

namespace korvane {

/// The carriers' home, or a picker laid over a line-up: a backdrop, the top bar and the carousel of every carrier.
class CarrierScene : public Layer {
public:
    explicit CarrierScene(CarrierListArgs args = {});
};

}  // namespace korvane
