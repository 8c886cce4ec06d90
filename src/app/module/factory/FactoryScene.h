#pragma once

#include "app/helper/links/FactoryArgs.h"
#include "engine/scene/Layer.h"

namespace korvane {

/// The factory base's scene, which holds its one layer over the base's backdrop.
class FactoryScene : public Layer {
public:
    explicit FactoryScene(FactoryArgs args);

protected:
    void onEnter() override;
};

}  // namespace korvane
