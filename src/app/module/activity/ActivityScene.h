#pragma once

#include "app/helper/links/EventArgs.h"
#include "engine/scene/Layer.h"

namespace korvane {

class ActivityLayer;
class TopBar;

/// The events hub as a scene: the top bar, whose diamonds the hub may hold back, over the hub.
class ActivityScene : public Layer {
public:
    explicit ActivityScene(ActivityArgs args);

    Ref<TopBar> top_bar;

private:
    void onBack();

    ActivityArgs args;
    Ref<ActivityLayer> hub;
};

}  // namespace korvane
