// The hero's equipment slots: each slot's piece, level and badges, and the panels that wear, change and compose them.

#include <algorithm>
#include <array>

#include "app/comm/EquipRules.h"
#include "app/config/Lang.h"
#include "app/csv/CSVTables.h"
#include "app/csv/rows/EquipSuitRow.h"
#include "app/face/PopupLayer.h"
#include "app/face/Router.h"
#include "app/global/HeroManager.h"
#include "app/global/ItemManager.h"
#include "app/helper/links/ItemArgs.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/hints/red/RedManager.h"
#include "app/module/equip/AccUpgrade.h"
#include "app/module/equip/EquipAll.h"
#include "app/module/equip/EquipCompise.h"
#include "app/module/equip/EquipDisplay.h"
#include "app/module/equip/EquipMain.h"
#include "app/module/equip/EquipScene.h"
#include "app/module/equip/HeroSingleLayer.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/action/Actions.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;

using LogicMsg_pb::ItemInfo;

/// The items whose icons stand in empty slots.
constexpr std::array kPlaceholders{7001, 7002, 7003, 7004, 8000, 8020};
/// The slot's panel covers the sheet, below the pop-ups.
constexpr int kPanelZ = kFrontLayerZ;
constexpr double kSlotPopStep = 0.05;
constexpr double kSlotPopTime = 0.3;
// An accessory lights from this quality up; suits play no part for it.
constexpr int kLightQuality = 30;
/// The accessories' badges stand a little further in.
constexpr Vec2 kSlotBadge{-5, -5};
constexpr Vec2 kAccessoryBadge{-25, -25};

bool accessorySlot(int slot) {
    return slot > EquipRules::kRegularSlots;
}

/// A piece lights when a suit of it has more than one member worn.
bool inWornSuit(const LogicMsg_pb::MercenaryInfo& hero, int item_id) {
    for (const auto& suit : hero.suit_list().array()) {
        const auto row = csv<EquipSuitRow>(suit.id());
        // A suit with a count of 1 lights nothing; from 2 on, each worn piece that the suit lists
        // is lit.
        if (!row || suit.value() <= 1) continue;
        for (const auto member : row->equips()) {
            if (member == item_id) return true;
        }
    }
    return false;
}

}  // namespace

// Redraws every slot and then the portraits, so the badges of both stay in step. It does nothing
// until a hero is shown, which lets callbacks call it at any time.
void HeroSingleLayer::initEquip() {
    if (!hero) return;
    for (int slot = 1; slot <= EquipRules::kLastSlot; ++slot) drawSlot(slot);
    drawHeadBadges();
}

// Needs hero to be set and a slot from 1 to kLastSlot. It can be repeated freely: the previous
// icon is found by the name "icon", which both branches below give to the new one, and is removed
// first.
void HeroSingleLayer::drawSlot(int slot) {
    const auto panel = panel_array[slot - 1];
    if (const auto old = panel->child("icon")) old->removeFromParent();
    panel->child("pos_name")->hide();
    panel->child("pos_img")->hide();
    const auto worn = onGetEquip(*hero, slot);
    // The id is tested too, because onGetEquip returns a record with id 0 for an empty accessory
    // slot.
    const bool filled = worn && worn->item_id() > 0;
    const auto level = panel->child<Text>("pos_lv");
    const auto plus = panel->child<Image>("img_add");
    if (filled) {
        const int quality = EquipRules::qualityOf(worn->item_id());
        const bool lit = accessorySlot(slot) ? quality >= kLightQuality : inWornSuit(*hero, worn->item_id());
        const auto icon = helper::component::createItemIcon(
            worn->item_id(), {.light = lit ? ItemIconOptions::Light::Normal : ItemIconOptions::Light::None});
        // The icon takes no touches, so a tap on it reaches the slot's panel, where the handler
        // sits.
        icon->name("icon").touchable(false);
        helper::layout::addChildCenter(panel, icon);
        level->visible(!accessorySlot(slot));
        level->setRich(
            fmt::format("<{}>Lv.{}", helper::logic::getQualityRichTag(quality), EquipRules::slotLevel(*hero, slot)));
        plus->hide();
    } else {
        level->hide();
        plus->show();
        // The plus is lit only when the bag holds a piece that this hero could wear here now.
        plus->texture(bestForEmptySlot(slot) ? "ui/public/equip_plus.png" : "ui/public/gray_plus.png");
        const auto icon = helper::component::createItemIcon(kPlaceholders[slot - 1]);
        icon->name("icon").touchable(false);
        gray(icon);
        helper::layout::addChildCenter(panel, icon);
    }
    // A redraw can arrive while the slot is still popping up, so the old action is stopped before
    // the scale starts again from 0.
    panel->stop().scale(0);
    panel->run(act::sequence(
        {act::delay(kSlotPopStep * (slot - 1)), act::ease(act::scaleTo(kSlotPopTime, 1), easing::backOut)}));
    if (!options.is_other) {
        state::red().checkRed(panel, RedTypes::Equip(id_hero, slot),
                              accessorySlot(slot) ? kAccessoryBadge : kSlotBadge);
    } else {
        RedManager::addRed(panel, false);
    }
}

// Needs hero to be set, and does not itself check that the slot is empty. A piece counts when its
// use level is at most the hero's level: at level 40 a piece for 40 is offered and one for 41 is
// not. The order set by sortForPick decides which comes first.
std::optional<ItemInfo> HeroSingleLayer::bestForEmptySlot(int slot) const {
    std::vector<ItemInfo> pieces;
    for (const auto& stack : state::item().getBagItems(BagTabType::EQUIP)) {
        if (EquipRules::slotOf(stack->item_id()) == slot && stack->use_level() <= hero->level())
            pieces.push_back(*stack);
    }
    if (pieces.empty()) return std::nullopt;
    equip_display::sortForPick(pieces, slot);
    return pieces.front();
}

// Tries three things in turn: the slot panel for a worn piece, the bag for a wearable one, and
// last the ways to obtain one. Another player's hero answers no taps.
void HeroSingleLayer::onBtnEquipItem(int slot) {
    if (options.is_other || !hero) return;
    index = slot;
    const auto worn = onGetEquip(*hero, slot);
    if (worn && worn->item_id() > 0) return openSlotPanel(slot);
    if (const auto best = bestForEmptySlot(slot)) {
        // The equipment tab with that piece chosen, to wear it on this hero.
        Router::enterScene(
            BagArgs{.selected_item = best->item_id(), .hero_id = id_hero, .item_id = best->item_id(), .layer_type = 1},
            {Transition::Kind::CrossFade, 0.3, kBlack});
        return;
    }
    if (!accessorySlot(slot)) {
        // The pop-up is given initEquip as its callback, through which it can have the slots drawn
        // again.
        Router::openPopup(
            AccGetArgs{.pos = slot, .hero_id = id_hero, .call_back = handler(this, &HeroSingleLayer::initEquip)});
    } else if (slot == EquipRules::kRegularSlots + 1) {
        helper::links::toGetResourceWays("no_watch", LANG("RESOURCSE_WATCH"));
    } else {
        helper::links::toGetResourceWays("no_book", LANG("RESOURCSE_BOOK"));
    }
}

void HeroSingleLayer::followState(EquipState state) {
    // The quality-up pop-up can stand in equip_all as well; the cast then gives nothing and the
    // state is not passed on.
    if (const auto panel = equip_all.as<EquipAll>()) panel->followState(state);
}

// Needs hero to be set. The old panel goes before the slot is checked, so calling this for an
// empty slot closes what was open and opens nothing.
void HeroSingleLayer::openSlotPanel(int slot) {
    index = slot;
    if (equip_all) equip_all->removeFromParent();
    const auto worn = onGetEquip(*hero, slot);
    if (!worn || worn->item_id() == 0) return;
    const auto panel = make<EquipAll>(EquipAll::Options{
        .index = slot,
        .hero_id = id_hero,
        .on_state = options.on_state,
        .on_slot = owned(this, [this](int stepped) { index = stepped; }),
        .on_compose = owned(this, [this] { panelChange(Swap::ToCompose); }),
        .on_rise = handler(this, &HeroSingleLayer::openQualityUp),
    });
    addChild(panel, kPanelZ);
    equip_all = panel;
    // Reported after equip_all is set, so a host that answers by calling followState reaches the
    // new panel.
    options.on_state(EquipState::Equip);
}

void HeroSingleLayer::openQualityUp(int slot) {
    const auto popup =
        make<EquipMain>(EquipMain::Options{.index = slot, .hero_id = id_hero, .on_state = options.on_state});
    addChild(popup, kPanelZ);
    // From here equip_all means this pop-up, so the next openSlotPanel or change to composing
    // removes it.
    equip_all = popup;
    options.on_state(EquipState::EquipJin);
}

void HeroSingleLayer::panelChange(Swap swap) {
    if (swap == Swap::ToCompose) {
        if (equip_all) equip_all->removeFromParent();
        const auto popup = make<EquipCompise>(index, owned(this, [this] { panelChange(Swap::ToSlotPanel); }));
        addChild(popup, kPanelZ);
        compise_all = popup;
        options.on_state(EquipState::EquipCompise);
        return;
    }
    if (compise_all) compise_all->removeFromParent();
    // List is reported first and openSlotPanel then reports Equip. If the slot turns out to be
    // empty, List remains the last state the host heard.
    options.on_state(EquipState::List);
    if (hero) openSlotPanel(index);
}

}  // namespace korvane
