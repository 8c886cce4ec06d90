/*
 * Switches between the gun store and the detail of a tapped gun under one shared top bar. The
 * store is made once on entering and only hidden while a detail is open, so it returns as it was
 * left; the state string tells onBack which of the two is showing.
 */
#include "app/module/gun/GunStoreScene.h"

#include "app/component/TopBar.h"
#include "app/face/Router.h"
#include "app/helper/links/CityArgs.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/module/gun/GunDetail.h"
#include "app/module/gun/GunStore.h"

namespace korvane {

GunStoreScene::GunStoreScene(GunStoreArgs given) : args(std::move(given)) {
    name("GunStoreScene");
    top_bar = add<TopBar>(handler(this, &GunStoreScene::onBack));
    // Keeps the bar above the store and the detail, which are added after it.
    top_bar->zOrder(1000);
    top_bar->setFieldsVisble(false);
}

void GunStoreScene::onEnter() {
    if (store) return;
    helper::logic::addMapSprite(this, "comm_full_bg.jpg", {.full_screen = true});
    store = make<GunStore>(args.group, handler(this, &GunStoreScene::onGunClick));
    store->name("gun_store");
    addChild(store);
}

void GunStoreScene::onGunClick(std::vector<GunPage> guns, int gun_id) {
    store->hide();
    top_bar->setFieldsVisble(true);
    state = "gun_detail";
    detail = make<GunDetail>(GunDetailArgs{.guns = std::move(guns), .gun_id = gun_id});
    detail->name("gun_detail");
    addChild(detail);
}

void GunStoreScene::onBack() {
    if (args.on_close) {
        // The callback is copied first because removing the scene may destroy it, and args with
        // it. This branch comes before the state check, so with a callback set, back leaves the
        // scene even from an open detail.
        const auto on_close = args.on_close;
        removeFromParent();
        return on_close();
    }
    if (state == "gun_detail") {
        if (detail) detail->removeFromParent();
        detail = {};
        top_bar->setFieldsVisble(false);
        store->show();
        // The badge of the tapped gun may have changed while its detail was open.
        store->updateGunStore();
        state = "gun_store";
        return;
    }
    Router::enterScene(MainSceneArgs{}, {Transition::Kind::CrossFade, 0.5});
}

}  // namespace korvane
