/*
 * Hosts the roster under a top bar and connects it to the screens around it. The constructor hands
 * the roster its callbacks; from then on the roster reports picks and gun changes, and the scene
 * answers by closing itself, opening the gun list or sending the gun request. Going back leads to
 * the main scene, or just removes this layer when it is a picker.
 */
#include "app/module/hero/HeroScene.h"

#include "app/component/TopBar.h"
#include "app/face/PopupLayer.h"
#include "app/face/Router.h"
#include "app/helper/links/ArsenalArgs.h"
#include "app/helper/links/CityArgs.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/module/hero/HeroListLayer.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/logic/Arsenal.pb.h"
#include "app/system/Screens.h"

namespace korvane {
namespace {

constexpr double kBackFade = 0.5;

}  // namespace

HeroScene::HeroScene(HeroListArgs given) : args(std::move(given)), gun_put(this, GameCmd_pb::GUN_PUT) {
    name("HeroScene");
    helper::logic::addMapSprite(this, "hero_bg.jpg", {.full_screen = true});
    top_bar = add<TopBar>(handler(this, &HeroScene::onBack), TopBar::Fields{});
    const bool skills = args.skills_of.has_value();
    // When `skills_of` is given, it replaces `start_hero` and also turns on `go_at_once` and
    // `open_skill`. The top bar has to exist by now, because the roster is given its back button.
    HeroRosterArgs roster{
        .pop_type = args.pop_type,
        .pick_list = args.pick_list,
        .on_hero = owned(this, [](std::int64_t, Ref<Node>) {}),
        .on_ok = handler(this, &HeroScene::onHeroOkClick),
        .on_change_gun = handler(this, &HeroScene::showGunScene),
        .start_hero = skills ? args.skills_of : args.start_hero,
        .go_at_once = skills,
        .top_back = top_bar->main_node->child("btn_back"),
        .open_skill = skills,
    };
    list_layer = make<HeroListLayer>(std::move(roster));
    // The negative order keeps the roster beneath the top bar, although it is added later.
    addChild(list_layer, -1);
}

void HeroScene::onEnter() {
    Layer::onEnter();
}

void HeroScene::onHeroOkClick(std::int64_t hero_id) {
    if (!args.on_pick) return;
    // The handler may open something of its own over the squad screen; this picker is done either way.
    const auto on_pick = args.on_pick;
    removeFromParent();
    on_pick(hero_id);
}

void HeroScene::onBack() {
    if (!isPicker()) {
        Router::enterScene(MainSceneArgs{}, {Transition::Kind::CrossFade, kBackFade});
        return;
    }
    // Copied first, because removing the layer may destroy it and `args` with it.
    const auto on_back = args.on_back;
    removeFromParent();
    if (on_back) on_back();
}

void HeroScene::showGunScene(std::int64_t hero_id, std::optional<std::int64_t> gun_id, bool is_main) {
    // The gun list answers with a gun id only, so the hero is kept here for `onChangeGunBack` to
    // put in its request.
    cur_hero_id = hero_id;
    GunListArgs gun_args{.is_main = is_main, .id_hero = hero_id};
    if (gun_id) {
        gun_args.mode = GunListType::TO_DETAIL;
        gun_args.to_detail_now = true;
        gun_args.id_gun = *gun_id;
        // Leaving the detail changes nothing.
        gun_args.on_detail_back = owned(this, [](int) {});
    } else {
        gun_args.mode = GunListType::SELECT;
        gun_args.on_pick = handler(this, &HeroScene::onChangeGunBack);
    }
    Router::openPopup(std::move(gun_args));
}

void HeroScene::onChangeGunBack(std::int64_t gun_id) {
    LogicMsg_pb::GunPut request;
    request.set_id_hero(cur_hero_id);
    request.set_id_gun(gun_id);
    gun_put.send(request);
}

}  // namespace korvane
