#pragma once

#include <string>

#include "app/helper/links/ArsenalArgs.h"
#include "engine/scene/Layer.h"

namespace korvane {

class GunStore;
class GunDetail;
class TopBar;

/// The arsenal's scene: the store, and the detail of a gun tapped there laid over it while the store waits hidden.
/// Opened over the gun list with a callback, back always removes it whole after calling that.
class GunStoreScene : public Layer {
public:
    explicit GunStoreScene(GunStoreArgs args);

protected:
    void onEnter() override;

private:
    void onGunClick(std::vector<GunPage> guns, int gun_id);
    void onBack();

    GunStoreArgs args;
    Ref<TopBar> top_bar;
    Ref<GunStore> store;
    Ref<GunDetail> detail;
    std::string state = "gun_store";
};

}  // namespace korvane
