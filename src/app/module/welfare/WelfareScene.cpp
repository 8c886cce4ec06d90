/*
 * Builds the screen once, in its constructor: the background, then the top bar, then the tab
 * layer. The bar comes before the layer because the layer is given the bar's back button.
 */
#include "app/module/welfare/WelfareScene.h"

#include "app/component/TopBar.h"
#include "app/face/Router.h"
#include "app/helper/links/CityArgs.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/module/welfare/WelfareLayer.h"

namespace korvane {
namespace {

constexpr int kTopBarZ = 1000;
constexpr double kFade = 0.3;

}  // namespace

WelfareScene::WelfareScene(WelfareArgs) {
    name("WelfareScene");
    helper::logic::addMapSprite(this, "office_bg.jpg");
    top_bar = add<TopBar>(owned(this, [] {
        Router::enterScene(MainSceneArgs{}, {Transition::Kind::CrossFade, kFade});
    }));
    top_bar->zOrder(kTopBarZ);
    layer = add<WelfareLayer>(top_bar->main_node->child<Widget>("btn_back"));
}

}  // namespace korvane
