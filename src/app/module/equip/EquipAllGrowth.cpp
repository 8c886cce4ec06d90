// The slot's growth tabs: the enhancement of the slot, by hand or automatic, the refinement and the rise of the
// piece, and an accessory's stars.

#include <algorithm>

#include "app/comm/EquipRules.h"
#include "app/config/Constants.h"
#include "app/config/GameConfig.h"
#include "app/config/Lang.h"
#include "app/csv/CSVTables.h"
#include "app/csv/rows/EquipRow.h"
#include "app/face/FeatureGates.h"
#include "app/face/Router.h"
#include "app/global/EquipManager.h"
#include "app/global/HeroManager.h"
#include "app/global/ItemManager.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/module/equip/AccUpgrade.h"
#include "app/module/equip/BagCompise.h"
#include "app/module/equip/EquipAll.h"
#include "app/module/equip/HeroSingleLayer.h"
#include "app/module/equip/WorkshopParts.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using LogicMsg_pb::ItemInfo;
using namespace workshop;

constexpr double kAutoPause = 0.5;
constexpr int kTopAccessoryStar = 20;

std::optional<int> stateStar(int item_id) {
    const auto row = csv<EquipRow>(item_id);
    return row ? std::optional(row->star()) : std::nullopt;
}

}  // namespace

void EquipAll::onEquipQiang() {
    if (!FeatureGates::isModuleOpen(Module::EQUIPPOS_ENHANCE)) return;
    panelShow(Tab::Enhance);
    checkGuide();
}

void EquipAll::onEquipJin() {
    if (!FeatureGates::isModuleOpen(Module::EQUIP_JINGGONG)) return;
    panelShow(Tab::Refine);
    checkGuide();
}

void EquipAll::onEquipJing() {
    // Only a piece of exactly that quality rises: 31 to 33 are past it, and 21 to 23 short of it.
    const auto piece = worn();
    const int quality = EquipRules::qualityOf(piece.item_id());
    if (quality > EquipRules::kRisingQuality) return helper::pop::message(LANG("EQUIP_WASH_TITLE_3"));
    if (quality < EquipRules::kRisingQuality) return helper::pop::message(LANG("EQUIP_WASH_TITLE"));
    stopAutoEnhance();
    options.on_rise(options.index);
    removeFromParent();
}

void EquipAll::onStarUp() {
    const auto piece = choose_item_info();
    if (!piece) return;
    if (stateStar(piece->item_id()).value_or(0) >= kTopAccessoryStar)
        return helper::pop::message(LANG("EQUIP_TITLE_LAST"));
    Router::openPopup<AccUpgrade>(AccUpgrade::Options{.index = options.index, .hero_id = options.hero_id});
}

void EquipAll::onUpgradeStarRespond() {
    initShiPin();
}

int EquipAll::slotLevel() const {
    const auto hero = this->hero();
    if (!hero) return 0;
    for (const auto& pos : hero->equip_pos_list().list()) {
        if (pos.pos() == options.index) return pos.lv();
    }
    return 0;
}

void EquipAll::initEquipRight(bool after_reply) {
    const int level = slotLevel();
    // At the slot's last level the automatic mode ends, and the panel then greys both buttons.
    if (!EquipRules::enhanceCost(options.index, level)) stopAutoEnhance();
    enhance_panel.draw(worn(), options.index, level, after_reply, is_in_auto);
}

void EquipAll::onUpgrade() {
    enhance.send(PROTO<Base_pb::Int64IDValue>(options.hero_id, options.index), options.index);
}

void EquipAll::onAutoUpgrade() {
    if (!FeatureGates::isVIPOpen(GameConfig::VIP::AUTO_EQUIP_ENHANCE, "EQUIP_AUTO_ENHANCE_VIP")) return;
    if (is_in_auto) return stopAutoEnhance();
    is_in_auto = true;
    enhance_panel.showAutomatic(true);
    onUpgrade();
}

void EquipAll::stopAutoEnhance() {
    next_auto.cancel();
    if (!is_in_auto) return;
    is_in_auto = false;
    enhance_panel.showAutomatic(false);
}

void EquipAll::onPosUpRespond(const int& pos) {
    // A step of a slot that the panel has left since.
    if (pos != options.index || shown_panel != Tab::Enhance) return;
    if (!is_in_auto) {
        helper::music::playSound("enhance_succ");
        helper::pop::success(SuccesWord::ENHANCE);
    }
    initEquipRight(true);
    checkGuide();
    if (is_in_auto) {
        next_auto = runtime().scheduler.after(this, kAutoPause, [this] {
            if (is_in_auto && shown_panel == Tab::Enhance) onUpgrade();
        });
    }
    drawBadges();
}

void EquipAll::initEquipJin() {
    refine_panel.draw(worn());
}

void EquipAll::onUpgradeJin() {
    const auto piece = worn();
    refine.send(PROTO<Base_pb::Int64ID>(piece.id()), piece);
}

void EquipAll::onPosUpRespondJin(const ItemInfo& refined, const ItemInfo& before) {
    helper::pop::equip_jin(before);
    // The hero's record, pushed before the reply, holds the refined piece.
    if (refined.id() != worn().id()) return;
    if (shown_panel == Tab::Refine) initEquipJin();
    drawBadges();
}

}  // namespace korvane
