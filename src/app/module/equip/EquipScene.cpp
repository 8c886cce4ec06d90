/*
 * Hosts the hero sheet and keeps one status for what is open over it. The sheet reports through
 * setState, which passes a changed state back to it, and the back button chooses its step by the
 * same status. A gun change runs from the sheet to the gun list, and from the pick there to a
 * GUN_PUT request.
 */
#include "app/module/equip/EquipScene.h"

#include <utility>

#include "app/component/TopBar.h"
#include "app/face/Router.h"
#include "app/helper/links/ArsenalArgs.h"
#include "app/helper/links/CityArgs.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/module/equip/HeroSingleLayer.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"

namespace korvane {
namespace {

constexpr int kTopBarZ = 1000;
constexpr double kLeaveFade = 0.5;

}  // namespace

EquipScene::EquipScene(HeroSheetArgs args) : gun_put(this, GameCmd_pb::GUN_PUT) {
    helper::logic::addMapSprite(Ref<Node>(this), "hero_bg.jpg", {.full_screen = true});
    // The bar is made before the sheet, which is handed its back button.
    top_bar = add<TopBar>(handler(this, &EquipScene::onBack));
    top_bar->zOrder(kTopBarZ);
    list_layer = add<HeroSingleLayer>(HeroSingleLayer::Options{
        .hero_id = args.hero_id,
        .change_gun = handler(this, &EquipScene::showGunScene),
        .on_state = handler(this, &EquipScene::setState),
        .back_btn = top_bar->main_node->child<Widget>("btn_back"),
        .star_select = std::move(args.star_up_selection),
    });
}

void EquipScene::setState(EquipState state) {
    // The status is replaced before the sheet is told, so a sheet that reports the same state back
    // ends here instead of looping. While the sheet is still being constructed, list_layer is
    // unset and a state is just stored.
    if (std::exchange(status, state) != state && list_layer) list_layer->followState(state);
}

void EquipScene::onBack() {
    switch (status) {
        case EquipState::Compise: return setState(EquipState::Equip);
        case EquipState::Equip:
        case EquipState::EquipJin:
            // The status is set directly, so followState isn't called for this step.
            if (list_layer->equip_all) list_layer->equip_all->removeFromParent();
            status = EquipState::List;
            return;
        case EquipState::EquipCompise: list_layer->panelChange(HeroSingleLayer::Swap::ToSlotPanel); return;
        case EquipState::List: return leave();
    }
}

void EquipScene::leave() {
    Router::enterScene(MainSceneArgs{}, {Transition::Kind::CrossFade, kLeaveFade, kBlack});
}

void EquipScene::showGunScene(std::int64_t hero_id, std::optional<std::int64_t> gun_id, bool is_main) {
    // An empty hand is passed to the list as gun id 0.
    Router::openPopup(GunListArgs{
        .mode = GunListType::SELECT,
        .is_main = is_main,
        .id_hero = hero_id,
        .id_gun = gun_id.value_or(0),
        // The list closes itself after the pick.
        .on_pick = owned(this, [this, hero_id](std::int64_t picked) { onChangeGunBack(hero_id, picked); }),
    });
}

// The hero is the one for whom the list was opened, captured then, and not whoever the sheet shows
// at the time of the pick.
void EquipScene::onChangeGunBack(std::int64_t hero_id, std::int64_t gun_id) {
    LogicMsg_pb::GunPut put;
    put.set_id_hero(hero_id);
    put.set_id_gun(gun_id);
    gun_put.send(put);
}

}  // namespace korvane
