#pragma once

#include "app/face/PopupLayer.h"
#include "app/helper/links/ContestArgs.h"

namespace korvane {

/// The way into the duels: the ladder or the honour battles.
class SportChooseLayer : public PopupLayer {
public:
    explicit SportChooseLayer(SportChooseArgs args);

protected:
    void onEnter() override;

private:
    Ref<Node> root;
};

}  // namespace korvane
