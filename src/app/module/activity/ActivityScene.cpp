/*
 * Puts the hub under a shared top bar and leads back to the scene named in the arguments, or to
 * the main one.
 */
#include "app/module/activity/ActivityScene.h"

#include "app/component/TopBar.h"
#include "app/face/Router.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/module/activity/ActivityLayer.h"

namespace korvane {
namespace {

constexpr int kTopBarZ = 1000;

}  // namespace

ActivityScene::ActivityScene(ActivityArgs given) : args(std::move(given)) {
    helper::logic::addMapSprite(this, "office_bg.jpg");
    top_bar = add<TopBar>(handler(this, &ActivityScene::onBack));
    top_bar->zOrder(kTopBarZ);
    // The bar must exist first, since the hub is handed it.
    hub = add<ActivityLayer>(top_bar);
}

void ActivityScene::onBack() {
    // Releases held-back diamonds before the scene goes.
    if (hub) hub->wealthPointChange(true);
    Router::enterScene(args.back_scene.value_or("MainScene"),
                       {.kind = Transition::Kind::CrossFade, .seconds = 0.3, .color = kBlack});
}

}  // namespace korvane
