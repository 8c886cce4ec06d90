#pragma once

#include "app/Prelude.h"
#include "app/helper/links/StageArgs.h"
#include "engine/scene/Layer.h"

namespace korvane {

class TopBar;

/// The campaign: the map under a top bar, whose back button leaves it. The stage's pop-up and the sweep stand over the
/// bar and carry one of their own, whose back closes them.
class PassScene : public Layer {
public:
    explicit PassScene(PassArgs args);

protected:
    void onEnter() override;

private:
    enum class Status { List, One, Wipe };

    void onBack();
    /// Each is given the layer that has opened over the map, and nothing once it has closed.
    void onPassShow(Ref<Node> layer);
    void onWipeShow(Ref<Node> layer);

    Status status = Status::List;
    Answer<void()> popup_callback;
    Ref<TopBar> top_bar;
};

}  // namespace korvane
