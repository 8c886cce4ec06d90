#pragma once

#include "app/helper/links/EventArgs.h"
#include "engine/scene/Layer.h"

namespace korvane {

class RichmanLayer;

/// The dice board's scene: the diamonds at the top, the board, and Back. A card pick stands over it with a bar of its
/// own, and the board hides while it is open.
class RichmanScene : public Layer {
public:
    explicit RichmanScene(RichmanArgs args);

private:
    void onBack();
    void onCardShow();
    void onCardClose();

    RichmanArgs args;
    Ref<RichmanLayer> board;
};

}  // namespace korvane
