/*
 * Stacks a backdrop, the carrier list and a top bar whose back removes the scene if it was opened
 * to pick, and otherwise crossfades to the main scene.
 */
#include "app/module/carrier/CarrierScene.h"

#include "app/component/TopBar.h"
#include "app/face/Router.h"
#include "app/helper/links/CityArgs.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/module/carrier/CarrierList.h"

namespace korvane {
namespace {

constexpr double kFade = 0.5;

}  // namespace

CarrierScene::CarrierScene(CarrierListArgs args) {
    // Read before on_pick is moved into the list, after which testing it would prove nothing.
    const bool picker = bool(args.on_pick);
    helper::logic::addMapSprite(this, "comm_full_bg.jpg", {.full_screen = true});
    add<CarrierList>(std::move(args.on_pick), false);
    add<TopBar>(owned(this, [this, picker] {
        if (picker) return removeFromParent();
        Router::enterScene(MainSceneArgs{}, {Transition::Kind::CrossFade, kFade});
    }));
}

}  // namespace korvane
