#pragma once

#include "app/Prelude.h"
#include "app/helper/links/StageArgs.h"
#include "engine/scene/Layer.h"

namespace korvane {

class TopBar;

/// The campaign: the map under a top bar, whose back button closes whatever is in front.
class PassScene : public Layer {
public:
    explicit PassScene(PassArgs args);

protected:
    void onEnter() override;

private:
    enum class Status { List, One, Wipe };

    void onBack();
    void onPassShow(Ref<Node> layer);
    void onWipeShow(Ref<Node> layer);
    /// The stage's pop-up and the sweep have no back of their own: over them, this bar's back is the scene's.
    void carryBar(Ref<Node> front);

    Status status = Status::List;
    Answer<void()> popup_callback;
    Ref<TopBar> top_bar;
    Ref<Node> pass_one;
    Ref<Node> wipe_layer;
};

}  // namespace korvane
