#pragma once

#include "engine/scene/Layer.h"

namespace korvane {

/// The shop chooser: a button for each shop but the black market, each behind the gates of its shop.
class ShopListLayer : public Layer {
public:
    explicit ShopListLayer(Answer<void(int shop_type)> on_chosen);

protected:
    void onEnter() override;

private:
    Answer<void(int)> on_chosen;
    Ref<Node> root;
};

}  // namespace korvane
