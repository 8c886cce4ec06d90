/*
 * Adds the base's main layer at construction; on entering, starts the city music and puts the
 * backdrop at a negative z order, behind the layer.
 */
#include "app/module/factory/FactoryScene.h"

#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/module/factory/FactoryMainLayer.h"

namespace korvane {
namespace {

constexpr int kBackdropZ = -10;

}  // namespace

FactoryScene::FactoryScene(FactoryArgs) {
    name("FactoryScene");
    add<FactoryMainLayer>();
}

void FactoryScene::onEnter() {
    Layer::onEnter();
    helper::music::playCityMusic();
    helper::logic::addMapSprite(this, "factory_bg.jpg")->zOrder(kBackdropZ);
}

}  // namespace korvane
