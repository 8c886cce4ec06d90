#pragma once

#include "app/helper/links/ShopArgs.h"
#include "engine/scene/Layer.h"

namespace korvane {

class ShopLayer;
class ShopListLayer;

/// The shops: the chooser, and once a shop is chosen that shop with the tabs of all.
class ShopScene : public Layer {
public:
    explicit ShopScene(ShopHubArgs args);

    bool choosing() const { return status == Status::List; }

protected:
    void onEnter() override;

private:
    enum class Status { List, Single };

    void onShopClick(int type);
    void onBack();

    ShopHubArgs args;
    Status status = Status::List;
    Ref<ShopListLayer> chooser;
    Ref<ShopLayer> shop;
};

}  // namespace korvane
