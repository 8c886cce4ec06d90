/*
 * Lists what a box may hold in two rows and sends one opening request for each press of the open
 * button. The leave button is locked from the press until the request ends: a failure goes
 * straight to onOpenEnded, a reply goes through onOpened, which calls it too, shows the reward and
 * redraws the price. Leaving hands control back through args.on_leave.
 */
#include "app/module/tower/TowerBoxLayer.h"

#include "app/comm/TowerRules.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr int kMaskOpacity = 200;
constexpr int kFirstRow = 4;
constexpr auto kTitle = "#ui/font/tower_box.png";
// Sent to open the box. TowerMainLayer sends 0 with the same command when the box is left.
constexpr int kOpenOnce = 1;

}  // namespace

TowerBoxLayer::TowerBoxLayer(TowerBoxArgs given)
    : PopupLayer({.opacity = kMaskOpacity}),
      args(std::move(given)),
      open(this, GameCmd_pb::TOWER_TREASURE_SELECT,
           [this](const ConfigMsg_pb::MissionReward& reward) { onOpened(reward); }) {
    name("TowerBoxLayer");
    root = Layouts::loadJson(*this, "FristChargeOld.csb");
    root->child("panel_charge")->hide();
    root->child<Image>("panel_charge_Copy/Image_3_Copy")->texture(kTitle);
    const auto button_open = root->child<Button>("panel_charge_Copy/btn_2");
    button_open->onTouch(ClickServices::commClickHandler(this, &TowerBoxLayer::onBtnOpen));
    btn_leave = root->child<Widget>("panel_charge_Copy/btn_1");
    btn_leave->onTouch(ClickServices::commClickHandler(this, &TowerBoxLayer::onBtnLeave));
    open.onFailure([this](RequestEnd) { onOpenEnded(); });

    const auto first = root->child<ListView>("panel_charge_Copy/list_1_Copy");
    const auto second = root->child<ListView>("panel_charge_Copy/list_1_Copy_Copy");
    int place = 0;
    for (const auto& entry : args.rewards.list()) {
        // The counter is compared before it grows, so rewards one to four go into the first list
        // and the fifth starts the second.
        const auto slot = (place++ < kFirstRow ? first : second)->pushItem<Widget>();
        const auto icon = helper::component::createItemIcon(entry.type_id(), {.tip = true});
        icon->pos(slot->size().width / 2, slot->size().height / 2);
        slot->addChild(icon);
    }
    // A box of one row leaves no empty second row under it.
    second->visible(second->itemCount() > 0);
    showPrice();
}

// The price comes from the player's record at each call, so it must be called again after an
// opening.
void TowerBoxLayer::showPrice() {
    root->child<Text>("panel_charge_Copy/cost")
        ->setRich(LANG("TOWER_COST", {{"num", tower::boxPrice(state::player().flag_tower_treasure())}}));
}

void TowerBoxLayer::onBtnOpen() {
    // Leaving while an opening is paid for would lose the sight of its reward, and offer the box again.
    btn_leave->touchable(false);
    gray(btn_leave);
    open.send(PROTO<Base_pb::Int32ID>(kOpenOnce), {}, root->child<Widget>("panel_charge_Copy/btn_2"));
}

void TowerBoxLayer::onOpenEnded() {
    btn_leave->touchable(true);
    gray(btn_leave, false);
}

void TowerBoxLayer::onOpened(const ConfigMsg_pb::MissionReward& reward) {
    onOpenEnded();
    // A reply that arrives after the box was left shows nothing.
    if (closed) return;
    ConfigMsg_pb::MissionRewardList shown;
    *shown.add_list() = reward;
    helper::pop::item(shown);
    showPrice();
}

// The removal comes last, as it may release this layer and args with it.
void TowerBoxLayer::onBtnLeave() {
    closed = true;
    if (args.on_leave) args.on_leave();
    removeFromParent();
}

}  // namespace korvane
