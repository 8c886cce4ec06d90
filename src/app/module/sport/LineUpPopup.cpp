/*
 * Holds what the line-up pop-ups share: showing a saved battle list, changing it and, for a
 * challenge or a raid, starting the fight. A derived class calls openLayout and supplies draw and
 * heroSlot. A tap on a slot opens a picker, the pick goes to the server through place, and the
 * redraw follows from line_ups_changed. No copy of the line-up is kept here: lineUp reads the
 * saved list afresh each time.
 */
#include "app/module/sport/LineUpPopup.h"

#include <algorithm>

#include "app/comm/PicturePaths.h"
#include "app/config/Lang.h"
#include "app/config/Module.h"
#include "app/csv/rows/CarrierRow.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/face/Click.h"
#include "app/face/FeatureGates.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/CarrierManager.h"
#include "app/global/CommManager.h"
#include "app/global/HeroManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/ArsenalArgs.h"
#include "app/helper/links/HeroArgs.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/LineUpRules.h"
#include "app/helper/ui/PopHelper.h"
#include "app/hints/guide/GuideManager.h"
#include "app/net/MsgCenter.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/logic/Factory.pb.h"
#include "app/system/Hear.h"
#include "app/system/Screens.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"
#include "native/BattleEngine.h"

namespace korvane {
namespace {

using LogicMsg_pb::BattleListTypes;

constexpr int kArenaGuideStep = 116;
/// The spotlight waits for the pop-up to open.
constexpr double kGuideDelay = 0.3;
constexpr auto kPlus = "#ui/public/equip_plus.png";
constexpr int kFirstStar = 1;
constexpr int kFirstQuality = 10;
constexpr double kCarrierScale = 0.9;
constexpr double kOtherHeroScale = 0.7;
// These two are the values that place sends as the request's type.
constexpr int kHeroType = 0;
constexpr int kCarrierType = 1;

}  // namespace

// Some kinds share a list, so heroes placed for an arena challenge also stand in a factory raid,
// and the two defences are likewise one. The result counts only when the constructor is given no
// list of its own.
BattleListTypes LineUpPopup::listOf(LineUpKind kind) {
    switch (kind) {
        case LineUpKind::ArenaDefence:
        case LineUpKind::FactoryDefence: return LogicMsg_pb::BATTLE_LIST_TYPE_ARENA_DEF;
        case LineUpKind::ArenaChallenge:
        case LineUpKind::FactoryRaid: return LogicMsg_pb::BATTLE_LIST_TYPE_ARENA;
        case LineUpKind::WorldBoss: return LogicMsg_pb::BATTLE_LIST_TYPE_WORLD_BOSS;
        case LineUpKind::ApartGroup: return LogicMsg_pb::BATTLE_LIST_TYPE_COMMON;
    }
    return LogicMsg_pb::BATTLE_LIST_TYPE_COMMON;
}

// Call this from the derived class's constructor: it uses the virtual heroSlot, which would not
// reach the derived version from the base constructor. It must also come before any draw, which
// needs root.
void LineUpPopup::openLayout(const char* layout, const std::string& carrier_slot, Buttons buttons) {
    root = Layouts::loadJson(*this, layout);
    helper::action::scalePop(root->child("img_bg"));
    // A layout may have no confirm button. The derived class can then set confirm itself, as
    // HonorBattleTeam does, so that the guide has something to point at.
    if (buttons.confirm) {
        confirm = root->child<Widget>(buttons.confirm);
        confirm->onTouch(ClickServices::commClickHandler(this, [this] { onBtnSure(); }));
    }
    root->child<Widget>(buttons.cancel)->onTouch(ClickServices::commClickHandler(this, [this] { onBtnCancel(); }));
    for (int slot = 1; slot <= kHeroSlots; ++slot) {
        heroSlot(slot)->onTouch(ClickServices::commClickHandler(this, [this, slot] { onClickHero(slot); }));
    }
    root->child<Widget>(carrier_slot)->onTouch(ClickServices::commClickHandler(this, [this] { onClickCar(); }));
}

// Draws the carrier and the heroes and returns the heroes' summed power: 1200, an empty slot and
// 800 give 2000. Slots count from 1 and the array from 0, hence the shift by one.
double LineUpPopup::drawLineUp(Ref<Widget> carrier_slot, double hero_scale) const {
    const auto line_up = lineUp();
    drawCarrier(std::move(carrier_slot), line_up.carrier, true);
    double power = 0;
    for (int slot = 1; slot <= kHeroSlots; ++slot)
        power += drawHero(heroSlot(slot), line_up.heroes[slot - 1], hero_scale);
    return power;
}

void LineUpPopup::onEnter() {
    PopupLayer::onEnter();
    draw();
}

// fight picks its command from target, so target must stay declared before it in the class. The
// two change requests have no reply handler, because the signal followed below does the redrawing.
LineUpPopup::LineUpPopup(LineUpTarget given, std::optional<LogicMsg_pb::BattleListTypes> list)
    : target(given),
      battle_list(list.value_or(listOf(given.kind))),
      change(this, GameCmd_pb::HERO_TO_BATTLE_SINGLE, {}, {.block = true}),
      change_all(this, GameCmd_pb::HERO_TO_BATTLE, {}, {.block = true}),
      fight(this,
            target.kind == LineUpKind::FactoryRaid ? GameCmd_pb::FACTORY_BATTLE_START
                                                   : GameCmd_pb::ARENA_BATTLE_CHALLENGE,
            &LineUpPopup::onPlayerBattleResp, {.block = true}) {
    // Every change of the saved line-ups redraws, whoever asked for it.
    follow(state::comm().line_ups_changed, this, &LineUpPopup::heroToBattleResp);
}

LineUpPopup::LineUp LineUpPopup::lineUp() const {
    LineUp line_up;
    const auto saved = state::comm().getBattleList(battle_list);
    if (!saved) return line_up;
    line_up.saved = true;
    const auto& heroes = saved->id_heros().array();
    // Copies no more than there are slots. With two saved heroes two ids are copied and the
    // remaining slots keep their default; a longer list is cut.
    std::copy_n(heroes.begin(), std::min<int>(heroes.size(), kHeroSlots), line_up.heroes.begin());
    if (saved->id_carriers().array_size() > 0) line_up.carrier = saved->id_carriers().array(0);
    return line_up;
}

double LineUpPopup::drawHero(Ref<Widget> slot, std::int64_t hero_id, double scale) {
    const auto icon = slot->child<Image>("icon");
    const auto level = slot->child<Text>("lv");
    // The slot is first set back to the empty look, so that a hero taken out, or an id that is no
    // longer known, leaves no old picture or level behind.
    icon->texture(kPlus).scale(1);
    level->hide();
    const auto hero = hero_id != 0 ? state::hero().getHero(hero_id) : Record<HeroManager::Hero>();
    if (!hero) return 0;
    icon->texture(helper::logic::getHeroPath(hero->mercenary_id())).scale(scale);
    level->text(fmt::format("lv.{}", hero->level())).show();
    return hero->attrs().power();
}

// With own_quality the picture is that of the carrier's own quality at full size; without it, that
// of the first quality at 0.9. An empty slot, an unknown carrier or a missing row leaves the plus
// sign and returns 0.
double LineUpPopup::drawCarrier(Ref<Widget> slot, std::int64_t carrier_id, bool own_quality) {
    const auto icon = slot->child<Image>("icon");
    icon->texture(kPlus).scale(1);
    // Not every layout has a level label in the carrier's slot, so it is tested first.
    if (const auto level = slot->child<Text>("lv")) level->hide();
    const auto carrier =
        carrier_id != 0 ? state::carrier().getCarrierInfo(carrier_id) : Record<LogicMsg_pb::CarrierInfo>();
    if (!carrier) return 0;
    const auto row =
        csv<CarrierRow>(carrier->carrier_id(), kFirstStar, own_quality ? carrier->quality() : kFirstQuality);
    if (!row) return 0;
    icon->texture(fmt::format("icon/carrier/{}.png", row->pic())).scale(own_quality ? 1 : kCarrierScale);
    return carrier->total_attrs().power();
}

// Takes an id of the configuration tables, not an instance id as drawHero and drawCarrier do, so
// it can draw units that are not among the player's own. An unknown id shows a message and leaves
// the slot as it was.
void LineUpPopup::drawUnit(Ref<Widget> slot, bool carrier, int unit_id, int level) {
    const auto icon = slot->child<Image>("icon");
    if (carrier) {
        const auto row = csv<CarrierRow>(unit_id, kFirstStar, kFirstQuality);
        if (!row) return helper::pop::message("carrier: carrier config is nil");  // not a resource
        icon->texture(fmt::format("icon/carrier/{}.png", row->pic())).scale(kCarrierScale);
    } else {
        if (!csv<MercenaryRow>(unit_id))
            return helper::pop::message("mercenary: mercenary config is nil");  // not a resource
        icon->texture(helper::logic::getHeroPath(unit_id)).scale(kOtherHeroScale);
    }
    slot->child<Text>("lv")->text(fmt::format("lv.{}", level)).show();
}

void LineUpPopup::onClickHero(int slot) {
    // The slot is remembered for the picker's answer, which reads it when a hero is picked.
    cur_select_pos = slot;
    const auto current = lineUp().heroes[slot - 1];
    Router::openPopup(HeroListArgs{
        .pop_type = battle_list,
        .start_hero = current != 0 ? std::optional(current) : std::nullopt,
        .on_pick = owned(this, [this](std::int64_t hero_id) { place(kHeroType, hero_id, cur_select_pos); }),
        .on_back = owned(this, [this] { draw(); }),
    });
}

void LineUpPopup::onClickCar() {
    if (!FeatureGates::isModuleOpen(Module::CARRIER)) return;
    // The picker hands over the carrier's instance id, which the list keeps.
    Router::openPopup(CarrierListArgs{.on_pick = owned(this, [this](std::int64_t id) { place(kCarrierType, id, 1); })});
}

// The id travels in id_hero for a carrier as well, and type tells the two apart. Nothing is drawn
// here; the slot changes once the saved line-ups do.
void LineUpPopup::place(int type, std::int64_t id, int position) {
    LogicMsg_pb::HeroToBattleSingleRequest request;
    request.set_type(type);
    request.set_battle_list_type(battle_list);
    request.set_id_hero(id);
    request.set_battle_pos(position);
    change.send(request);
}

void LineUpPopup::autoFill() {
    change_all.send(autoLineUp(battle_list));
}

// During the arena's guide step any change of the line-up moves the spotlight to the confirm
// button.
void LineUpPopup::heroToBattleResp() {
    draw();
    if (target.kind == LineUpKind::ArenaChallenge && state::guide().checkGuide(kArenaGuideStep) == kArenaGuideStep) {
        state::guide().makeMask(*this, confirm, {.delay = kGuideDelay, .is_last = true});
    }
}

void LineUpPopup::guide() {
    // The ladder's step ends with the first challenge, which the confirm button sends.
    if (target.kind != LineUpKind::ArenaChallenge) return;
    if (state::guide().checkGuide(kArenaGuideStep) != kArenaGuideStep) return;
    const auto heroes = lineUp().heroes;
    const auto count = std::ranges::count_if(heroes, [](std::int64_t id) { return id != 0; });
    // Ids 5, 0, 0 count as one hero, so the second slot is pointed at; 5, 7, 0 count as two, and
    // the confirm button is next.
    if (count <= 1) return state::guide().makeMask(*this, heroSlot(2), {.delay = kGuideDelay});
    state::guide().makeMask(*this, confirm, {.delay = kGuideDelay, .is_last = true});
}

// Only a challenge and a raid go on to a fight. A defence has nothing left to send, because each
// pick was sent when it was made, so confirming just closes the pop-up.
void LineUpPopup::onBtnSure() {
    switch (target.kind) {
        case LineUpKind::ArenaDefence:
        case LineUpKind::FactoryDefence: return onBtnCancel();
        case LineUpKind::ApartGroup: return autoFill();
        case LineUpKind::WorldBoss: return;
        case LineUpKind::ArenaChallenge:
        case LineUpKind::FactoryRaid: break;
    }
    // This is the list that listOf gives to both kinds that get this far.
    if (state::comm().isHeroListEmpty(LogicMsg_pb::BATTLE_LIST_TYPE_ARENA)) {
        return helper::pop::message(LANG("PASS_SELECTED_FIGHTER_SOLDIER"));
    }
    // The tournament is asked about before the fight is asked for: once the server grants it, it counts.
    const auto& player = state::player();
    if (player.flag_is_in_tour_challenge() == 1) return helper::pop::message(LANG("CANNOT_BATTLE"));
    // Here the fight is sent only if the player agrees to the warning; the case above refuses
    // outright.
    if (player.flag_is_on_tour() == 1) {
        helper::pop::alert(LANG("CANNOT_BATTLE_SOON"), {owned(this, [this] { sendFight(); })}, {});
        return;
    }
    sendFight();
}

// A raid names its target and the revenge it may belong to; a challenge names a player by account
// or a computer opponent by rank. For such an opponent of rank 40 the request holds is_npc 1,
// target_id 0 and npc_rank 40.
void LineUpPopup::sendFight() {
    if (target.kind == LineUpKind::FactoryRaid) {
        LogicMsg_pb::FactoryBattleStart request;
        request.set_target_id(target.target_id);
        request.set_revenge_id(static_cast<std::int32_t>(target.revenge_id));
        fight.send(request);
        return;
    }
    LogicMsg_pb::ArenaBattleChallenge request;
    request.set_is_npc(target.is_npc ? 1 : 0);
    request.set_target_id(target.is_npc ? 0 : target.account_id);
    request.set_npc_rank(target.rank);
    fight.send(request);
}

// The reply's body goes to the battle engine unread. Without an engine there is only a message,
// and the pop-up stays open.
void LineUpPopup::onPlayerBattleResp(const Reply& reply) {
    if (!BattleEngine::exists()) return helper::pop::message(LANG("MODULE_NOT_OPEN"));
    const bool raid = target.kind == LineUpKind::FactoryRaid;
    battleEngine().cpp_StartArena(reply.body, raid ? "FactoryScene" : "SportScene",
                                  raid ? ArenaModel::Raid : ArenaModel::ThreeAgainstThree);
}

void LineUpPopup::onBtnCancel() {
    removeFromParent();
}

}  // namespace korvane
