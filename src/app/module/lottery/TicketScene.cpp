/*
 * Assembles the lottery screen from a top bar, whose callback cross-fades to the main scene, and
 * the lottery layer; entering adds the background picture.
 */
#include "app/module/lottery/TicketScene.h"

#include "app/component/TopBar.h"
#include "app/face/Router.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/module/lottery/LottoryTicket.h"

namespace korvane {
namespace {

constexpr int kBarZ = 1000;

}  // namespace

TicketScene::TicketScene() {
    name("TicketScene");
    add<TopBar>(owned(this, [] {
        Router::enterScene("MainScene", {Transition::Kind::CrossFade, 0.3});
    }))->zOrder(kBarZ);
    add<LottoryTicket>()->pos(0, 0);
}

void TicketScene::onEnter() {
    Layer::onEnter();
    helper::logic::addMapSprite(this, "wonderful_activity_bg_2.jpg");
}

}  // namespace korvane
