#pragma once

#include "app/helper/links/ItemArgs.h"
#include "engine/scene/Layer.h"

namespace korvane {

class MeltShopLayer;
class TopBar;

/// The workshop's scene: its background, the top bar and the workshop itself.
class MeltShopScene : public Layer {
public:
    explicit MeltShopScene(MeltShopArgs args = {});

    Ref<MeltShopLayer> shop() const { return layer; }
    Ref<TopBar> topBar() const { return top_bar; }

protected:
    void onEnter() override;

private:
    Ref<MeltShopLayer> layer;
    Ref<TopBar> top_bar;
};

}  // namespace korvane
