/*
 * Puts the workshop layer under a top bar that leads back to the main scene. The layer is made
 * first and may call back before the bar exists, so its callback tests the bar before changing its
 * visibility.
 */
#include "app/module/melt/MeltShopScene.h"

#include "app/component/TopBar.h"
#include "app/face/Router.h"
#include "app/helper/links/CityArgs.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/module/melt/MeltShopLayer.h"

namespace korvane {
namespace {

constexpr int kTopBarZ = 1000;

}  // namespace

MeltShopScene::MeltShopScene(MeltShopArgs) {
    name("MeltShopScene");
    layer = make<MeltShopLayer>(owned(this, [this](bool visible) {
        if (top_bar) top_bar->visible(visible);
    }));
    addChild(layer);
    top_bar = add<TopBar>(owned(this, [] { Router::enterScene(MainSceneArgs{}, {Transition::Kind::CrossFade}); }));
    top_bar->zOrder(kTopBarZ);
}

void MeltShopScene::onEnter() {
    helper::logic::addMapSprite(this, "meltshop_bg.jpg");
}

}  // namespace korvane
