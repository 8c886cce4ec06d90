#pragma once

#include "engine/scene/Layer.h"

namespace korvane {

/// What a pop-up over the city may ask of it: `Router::getCurScene().scene.as<CityScreen>()`.
class CityScreen : public engine::Layer {
public:
    /// Goes on with the tutorial.
    virtual void checkGuide() = 0;
};

}  // namespace korvane
