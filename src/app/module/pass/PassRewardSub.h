#pragma once

#include "app/face/PopupLayer.h"

namespace korvane {

/// Lists what a chapter's box holds, and claims it. The box panel shows the outcome.
class PassRewardSub : public PopupLayer {
public:
    struct Box {
        /// The chapter's first stage.
        int pass_id = 0;
        int map_id = 0;
        int index = 1;
        /// How many it needs.
        int stars = 0;
        bool not_good = false;
        /// Sends the claim, with the button to grey until it ends and the pop-up to close on its reply.
        Answer<void(Ref<Widget> button, Ref<Node> popup)> claim;
    };

    explicit PassRewardSub(Box box);

protected:
    void onEnter() override;

private:
    void onBtnOk(Ref<Widget> button);

    Box box;
    Ref<Panel> main_node;
};

}  // namespace korvane
