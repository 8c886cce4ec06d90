#pragma once

#include "app/helper/links/EventArgs.h"
#include "engine/scene/Layer.h"

namespace korvane {

class TopBar;
class WelfareLayer;

/// The welfare screen: the office behind, the top bar, whose Back leads to the city, and the tabs of small benefits.
class WelfareScene : public Layer {
public:
    explicit WelfareScene(WelfareArgs args);

    Ref<TopBar> top_bar;

private:
    Ref<WelfareLayer> layer;
};

}  // namespace korvane
