/*
 * Draws the player's line-up and, in the same lines, the opponent's units. Each draw fills the
 * player's half from lineUp, then setOtherInfor picks the opponent's source by the kind of target:
 * a server request, the factory data or the NPC list handed to the constructor. The first two end
 * in showOther, at once for a factory and on the reply for a ladder player.
 */
#include "app/module/sport/SportProtectNew.h"

#include "app/protobuf/Base.pb.h"
#include "app/protobuf/GameCmd.pb.h"

namespace korvane {
namespace {

constexpr double kHeroScale = 0.7;
constexpr int kNpcCarrier = 1;

void showPower(Ref<Node> power, double value) {
    power->show();
    power->child<Text>("power_num")->text(numberText(value));
}

}  // namespace

SportProtectNew::SportProtectNew(SportProtectNewArgs args)
    : LineUpPopup(args.target),
      npc_list(std::move(args.npc_list)),
      factory(std::move(args.factory)),
      battle_info(this, GameCmd_pb::GET_PLAYER_BATTLE_INFO, &SportProtectNew::onPlayerInforResp) {
    openLayout("SportProtectNew.csb", "line_4/icon", {.confirm = "bt_battle", .cancel = "bt_back"});
}

Ref<Widget> SportProtectNew::line(int slot) const {
    return root->child<Widget>("line_" + std::to_string(slot));
}

Ref<Widget> SportProtectNew::heroSlot(int slot) const {
    return line(slot)->child<Widget>("icon");
}

// Slots count from 1 while line_up.heroes counts from 0, so slot 1 shows heroes[0]. A unit power
// of 0 hides the label, and a later draw with a positive power shows it again.
void SportProtectNew::draw() {
    const auto line_up = lineUp();
    const auto carrier_power = drawCarrier(heroSlot(kCarrierSlot), line_up.carrier, false);
    line(kCarrierSlot)->child("power")->visible(carrier_power > 0);
    if (carrier_power > 0) showPower(line(kCarrierSlot)->child("power"), carrier_power);
    for (int slot = 1; slot <= kHeroSlots; ++slot) {
        const auto power = drawHero(heroSlot(slot), line_up.heroes[slot - 1], kHeroScale);
        line(slot)->child("power")->visible(power > 0);
        if (power > 0) showPower(line(slot)->child("power"), power);
    }
    setOtherInfor();
    guide();
}

void SportProtectNew::hideOther() {
    for (int slot = 1; slot <= kCarrierSlot; ++slot) {
        line(slot)->child("icon_other")->hide();
        line(slot)->child("power_other")->hide();
    }
}

void SportProtectNew::setOtherInfor() {
    // The opponent's half is left as it is until the reply arrives; showOther then clears it
    // before filling, so a redraw doesn't blank the icons while waiting.
    if (target.kind == LineUpKind::ArenaChallenge && !target.is_npc) {
        battle_info.send(PROTO<Base_pb::Int64IDValue>(target.account_id, LogicMsg_pb::BATTLE_LIST_TYPE_ARENA_DEF));
        return;
    }
    if (target.kind == LineUpKind::FactoryRaid && factory) {
        showOther(factory->mercenary_list(), factory->mercenary_indexs(), factory->carrier_list());
        return;
    }
    // NPC units fill only the slots they name, so everything is hidden first and the slots without
    // a unit stay empty.
    hideOther();
    for (const auto& unit : npc_list.list()) {
        const bool carrier = unit.type() == kNpcCarrier;
        const int slot = carrier ? kCarrierSlot : unit.stand_type();
        // The slot comes from the data and becomes part of a widget's name, so a unit placed
        // outside 1 to kCarrierSlot is skipped.
        if (slot < 1 || slot > kCarrierSlot) continue;
        const auto icon = line(slot)->child<Widget>("icon_other");
        icon->show();
        drawUnit(icon, carrier, unit.unit_id(), unit.level());
        showPower(line(slot)->child("power_other"), unit.power());
    }
}

void SportProtectNew::onPlayerInforResp(const LogicMsg_pb::PlayerBattleInfo& info) {
    showOther(info.mercenary_list(), info.mercenary_indexs(), info.carrier_list());
}

// Heroes are packed in hero_list without gaps, and indexs tells which slots are taken: only
// whether an entry is positive matters, not its value. With indexs {0, 7} and one hero, slot 1 is
// skipped and slot 2 gets heroes[0]. A slot beyond the end of a non-empty indexs counts as free.
void SportProtectNew::showOther(const LogicMsg_pb::MercenaryInfoList& hero_list, const Base_pb::Int32Array& indexs,
                                const LogicMsg_pb::CarrierInfoList& carriers) {
    hideOther();
    const auto& heroes = hero_list.list();
    const auto& places = indexs.array();
    int next = 0;
    for (int slot = 1; slot <= kHeroSlots && next < heroes.size(); ++slot) {
        // Without places the heroes stand in order.
        if (!places.empty() && (slot > places.size() || places[slot - 1] <= 0)) continue;
        // next advances only for a slot that is filled, which keeps the heroes in step with the
        // taken slots.
        const auto& hero = heroes[next++];
        const auto icon = line(slot)->child<Widget>("icon_other");
        icon->show();
        drawUnit(icon, false, hero.mercenary_id(), hero.level());
        showPower(line(slot)->child("power_other"), hero.attrs().power());
    }
    // All carriers share one slot, so with several in the list the last one stays on show.
    for (const auto& carrier : carriers.list()) {
        const auto icon = line(kCarrierSlot)->child<Widget>("icon_other");
        icon->show();
        drawUnit(icon, true, carrier.carrier_id(), carrier.level());
        showPower(line(kCarrierSlot)->child("power_other"), carrier.total_attrs().power());
    }
}

}  // namespace korvane
