/*
 * Switches between the shop chooser and one open shop beneath a shared top bar. Choosing a shop
 * hides the chooser and puts a new ShopLayer in place of any earlier one; going back removes it
 * and shows the chooser again. status and shop must change together, since onBack decides by
 * status.
 */
#include "app/module/shop/ShopScene.h"

#include "app/component/TopBar.h"
#include "app/face/Router.h"
#include "app/helper/links/HeroArgs.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/hints/guide/GuideManager.h"
#include "app/module/shop/ShopLayer.h"
#include "app/module/shop/ShopListLayer.h"

namespace korvane {
namespace {

constexpr int kTopBarZ = 1000;
constexpr int kGuideNice = 118;

}  // namespace

ShopScene::ShopScene(ShopHubArgs given) : args(std::move(given)) {
    add<TopBar>(handler(this, &ShopScene::onBack))->zOrder(kTopBarZ);
    chooser = add<ShopListLayer>(owned(this, [this](int type) { onShopClick(type); }));
}

void ShopScene::onEnter() {
    Layer::onEnter();
    helper::logic::addMapSprite(this, "office_bg.jpg");
    // A shop named in the arguments opens at once, and the chooser waits hidden behind it.
    if (args.shop_type) onShopClick(*args.shop_type);
}

void ShopScene::onShopClick(int type) {
    chooser->hide();
    if (shop) shop->removeFromParent();
    shop = make<ShopLayer>(ShopArgs{.type = static_cast<ConfigMsg_pb::ShopTypes>(type), .single_open = false});
    addChild(shop);
    status = Status::Single;
}

void ShopScene::onBack() {
    const Transition fade{.kind = Transition::Kind::CrossFade, .seconds = 0.3, .color = kBlack};
    // A hero to return to comes first, even while a shop is open. Otherwise an open shop gives way
    // to the chooser, and only from there does back leave for the given scene or the main one.
    if (args.hero_id) {
        Router::enterScene(HeroSheetArgs{args.hero_id}, fade);
        return;
    }
    if (status == Status::Single) {
        if (shop) shop->removeFromParent();
        shop = {};
        chooser->show();
        status = Status::List;
        if (state::guide().curGuide() == kGuideNice) state::guide().stopGuide(kGuideNice);
        return;
    }
    Router::enterScene(args.back_scene.value_or("MainScene"), fade);
}

}  // namespace korvane
