#pragma once

#include "app/helper/links/FactoryArgs.h"
#include "engine/scene/Layer.h"

namespace korvane {

/// The box-making lines of the factory's main building, over their own backdrop.
class BoxScene : public Layer {
public:
    explicit BoxScene(BoxArgs args);

protected:
    void onEnter() override;
};

}  // namespace korvane
