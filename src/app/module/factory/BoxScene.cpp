/*
 * Puts the layer with the box lines on the screen and, on entering, adds a backdrop at a negative
 * depth so that it lies behind.
 */
#include "app/module/factory/BoxScene.h"

#include "app/helper/ui/LogicHelper.h"
#include "app/module/factory/BoxMainLayer.h"

namespace korvane {
namespace {

constexpr int kBackdropZ = -10;

}  // namespace

BoxScene::BoxScene(BoxArgs) {
    name("BoxScene");
    add<BoxMainLayer>();
}

void BoxScene::onEnter() {
    Layer::onEnter();
    helper::logic::addMapSprite(this, "box_create.jpg")->zOrder(kBackdropZ);
}

}  // namespace korvane
