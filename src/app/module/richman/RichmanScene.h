#pragma once

#include "app/helper/links/EventArgs.h"
#include "engine/scene/Layer.h"

namespace korvane {

class RichmanCard;
class RichmanLayer;

/// The dice board's scene: the diamonds at the top, the board, and Back, which first asks an open card pick.
class RichmanScene : public Layer {
public:
    explicit RichmanScene(RichmanArgs args);

private:
    void onBack();
    void onCardShow(Ref<RichmanCard> card);
    void onCardClose();

    RichmanArgs args;
    Ref<RichmanLayer> board;
    Ref<RichmanCard> card;
};

}  // namespace korvane
