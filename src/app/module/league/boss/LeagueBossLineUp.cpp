/*
 * Fills the line-up panel of the boss scene, sends the player's changes to it and starts the
 * attack. setBattle joins the saved line-up, the heroes and carrier held by their managers and the
 * hired list, and draws each slot through setSlot while it adds up the power. onSlot opens a
 * picker whose choice goes to the server; nothing is redrawn on the pick itself, since the scene
 * draws the panel again when the managers report a change. onStartOk checks the attempts, the
 * number of hired heroes and clashes of kind before enterBoss sends the request.
 */
#include "app/config/Lang.h"
#include "app/csv/rows/CarrierRow.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/face/Router.h"
#include "app/global/CarrierManager.h"
#include "app/global/CommManager.h"
#include "app/global/HeroManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/ArsenalArgs.h"
#include "app/helper/links/HeroArgs.h"
#include "app/helper/links/SocialArgs.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/module/league/boss/BossRules.h"
#include "app/module/league/boss/LeagueBossScene.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/logic/Hero.pb.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace league_boss;
using LogicMsg_pb::BATTLE_LIST_TYPE_ARENA;
using LogicMsg_pb::BATTLE_LIST_TYPE_LEAGUE_BOSS;

// Slot numbers start at 1 and are also the numbers in the widget names icon_1, icon_2 and so on: 1
// to 3 are own heroes, 4 is the carrier, and the hired heroes start at kFirstHiredSlot.
constexpr int kHeroSlots = 3;
constexpr int kCarrierSlot = 4;
constexpr int kCarrierStar = 1;
constexpr int kCarrierQuality = 10;
constexpr int kBuyKind = 2;
const std::string kEmptySlot = "#ui/public/equip_plus.png";

// An id without a row gives 0, so two such ids compare as the same kind in isEquipHero.
int kindOf(int mercenary_id) {
    const auto row = csv<MercenaryRow>(mercenary_id);
    return row ? row->hero_type() : 0;
}

}  // namespace

// The line-up.

void LeagueBossScene::setSlot(int slot, const std::string& picture, std::optional<int> level,
                              std::optional<std::int64_t> power) {
    // The cells are reused from one drawing to the next, so a slot that has become empty must hide
    // both labels, or the former hero's level and power would stay on show.
    const auto cell = comm_bg->child<Widget>(fmt::format("icon_{}", slot));
    cell->child<Image>("icon_hero/icon")->texture(picture);
    cell->child("label_lv")->visible(level.has_value());
    cell->child("label_power")->visible(power.has_value());
    if (level) cell->child<Text>("label_lv")->text(fmt::format("Lv.{}", *level));
    if (power) cell->child<Text>("label_power")->setRich(LANG("LEAGUE_BOSS_POWER", {{"num", *power}}));
}

void LeagueBossScene::setBattle() {
    std::int64_t total = 0;
    const auto line_up = state::comm().getBattleList(BATTLE_LIST_TYPE_LEAGUE_BOSS);
    for (int slot = 1; slot <= kHeroSlots; ++slot) {
        // Slots count from 1 and the array from 0: slot 3 reads array(2). With only two heroes
        // saved, slot 3 fails the size test and gets id 0, which means empty.
        const auto id = line_up && slot <= line_up->id_heros().array_size() ? line_up->id_heros().array(slot - 1) : 0;
        const auto hero = id != 0 ? state::hero().getHero(id) : Record<LogicMsg_pb::MercenaryInfo>();
        // This also catches an id whose hero the manager does not return: the slot is drawn empty
        // and adds nothing to the total.
        if (!hero) {
            setSlot(slot, kEmptySlot, {}, {});
            continue;
        }
        const auto power = static_cast<std::int64_t>(hero->attrs().power());
        total += power;
        setSlot(slot, helper::logic::getHeroPath(hero->mercenary_id()), hero->level(), power);
    }
    // Only the first carrier of the saved line-up is used.
    const auto carrier_id = line_up && line_up->id_carriers().array_size() > 0 ? line_up->id_carriers().array(0) : 0;
    const auto carrier =
        carrier_id != 0 ? state::carrier().getCarrierInfo(carrier_id) : Record<LogicMsg_pb::CarrierInfo>();
    // The row is read for its picture and is looked up with the fixed star and quality above, not
    // with values of the player's carrier.
    const auto carrier_row =
        carrier ? csv<CarrierRow>(carrier->carrier_id(), kCarrierStar, kCarrierQuality) : CarrierRow();
    // Both are needed: a carrier without its row is drawn as an empty slot and its power is left
    // out of the total.
    if (carrier && carrier_row) {
        // A carrier's power is that of its total attributes, as every other line-up shows.
        const auto power = static_cast<std::int64_t>(carrier->total_attrs().power());
        total += power;
        setSlot(kCarrierSlot, fmt::format("icon/carrier/{}.png", carrier_row->pic()), carrier->level(), power);
    } else {
        setSlot(kCarrierSlot, kEmptySlot, {}, {});
    }
    for (int place = 0; place < kMostHired; ++place) {
        const int slot = kFirstHiredSlot + place;
        // Until the first hire reply comes, hired is empty and these slots are drawn free. With
        // one hired hero, place 0 shows it and place 1 is free.
        if (!hired || place >= hired->list_size()) {
            setSlot(slot, kEmptySlot, {}, {});
            continue;
        }
        const auto& info = hired->list(place).info();
        const auto power = static_cast<std::int64_t>(info.attrs().power());
        total += power;
        setSlot(slot, helper::logic::getHeroPath(info.mercenary_id()), info.level(), power);
    }
    comm_bg->child<Text>("num_power")->text(std::to_string(total));
}

// The slot number picks the branch: own hero, carrier, or hired hero for whatever is left.
void LeagueBossScene::onSlot(int slot) {
    if (slot <= kHeroSlots) {
        const auto line_up = state::comm().getBattleList(BATTLE_LIST_TYPE_LEAGUE_BOSS);
        const auto current =
            line_up && slot <= line_up->id_heros().array_size() ? line_up->id_heros().array(slot - 1) : 0;
        HeroListArgs args{
            .pop_type = BATTLE_LIST_TYPE_ARENA,
            .start_hero = current != 0 ? std::optional(current) : std::nullopt,
            .on_pick = owned(this,
                             [this, slot](std::int64_t hero_id) {
                                 // Type 0 places a hero and type 1 a carrier, and both put their
                                 // id into id_hero. The position is the slot number itself,
                                 // counted from 1.
                                 LogicMsg_pb::HeroToBattleSingleRequest request;
                                 request.set_type(0);
                                 request.set_battle_list_type(BATTLE_LIST_TYPE_LEAGUE_BOSS);
                                 request.set_id_hero(hero_id);
                                 request.set_battle_pos(slot);
                                 line_request.send(request);
                             }),
        };
        Router::openPopup(std::move(args));
        return;
    }
    if (slot == kCarrierSlot) {
        CarrierListArgs args{.on_pick = owned(this, [this](std::int64_t carrier_id) {
                                 LogicMsg_pb::HeroToBattleSingleRequest request;
                                 request.set_type(1);
                                 request.set_battle_list_type(BATTLE_LIST_TYPE_LEAGUE_BOSS);
                                 request.set_id_hero(carrier_id);
                                 // The carrier has a list of its own, so its position is 1 and not
                                 // its slot number 4; setBattle reads it back at index 0.
                                 request.set_battle_pos(1);
                                 line_request.send(request);
                             })};
        Router::openPopup(std::move(args));
        return;
    }
    // A hired slot already taken ignores the touch. With one hero hired, the first hired slot
    // gives 0 < 1 and stops here, while the second gives 1 < 1 and opens the hire list.
    if (hired && slot - kFirstHiredSlot < hired->list_size()) return;
    // Closing the pop-up asks for the hired list again; the reply goes to onMyHire, which stores
    // it and redraws the slots.
    LeagueHireArgs args{.hire_mode = true, .on_close = owned(this, [this] {
                                               if (hire_layer) hire_layer->removeFromParent();
                                               hire_request.send();
                                           })};
    hire_layer = Router::openPopup(std::move(args));
}

// Tells whether a hired hero has the same hero type as one of the player's own heroes in the
// line-up. Own kinds 1, 2 and 3 with a hired kind 2 give true. With no hire reply or no saved
// line-up there is nothing to compare, and the answer is false.
bool LeagueBossScene::isEquipHero() const {
    if (!hired) return false;
    const auto line_up = state::comm().getBattleList(BATTLE_LIST_TYPE_LEAGUE_BOSS);
    if (!line_up) return false;
    for (const auto id : line_up->id_heros().array()) {
        if (id <= 0) continue;
        const auto hero = state::hero().getHero(id);
        if (!hero) continue;
        for (const auto& entry : hired->list()) {
            if (kindOf(entry.info().mercenary_id()) == kindOf(hero->mercenary_id())) return true;
        }
    }
    return false;
}

void LeagueBossScene::onStartOk() {
    closePanels();
    const auto& flags = state::player().getPlayerFlag();
    // An empty count means that the hired list is not known yet, which attackStep can tell apart
    // from a known count of 0.
    const auto count = hired ? std::optional(hired->list_size()) : std::nullopt;
    switch (attackStep(flags.league_boss_times(), count, isEquipHero())) {
        case AttackStep::BuyAttempt:
            // Confirming only buys the attempt. It does not go on to the battle, so the player has
            // to press start again.
            helper::pop::alert(
                LANG("LEAGUE_BOSS_NO_COUNT", {{"num", attemptPrice(flags.league_boss_buy_times())}}),
                {owned(this, [this] { buy_request.send(PROTO<Base_pb::Int32ID>(kBuyKind)); }), LANG("LEAGUE_SURE")},
                {{}, LANG("LEAGUE_CANCEL")});
            return;
        case AttackStep::FewHired:
            // This and the next case are warnings: confirming enters the boss directly, without
            // running attackStep again.
            helper::pop::alert(LANG("LEAGUE_BOSS_NO_MAX"), {owned(this, [this] { enterBoss(); }), LANG("LEAGUE_SURE")},
                               {{}, LANG("LEAGUE_CANCEL")});
            return;
        case AttackStep::KindClash:
            helper::pop::alert(LANG("LEAGUE_BOSS_NO_INFOR"),
                               {owned(this, [this] { enterBoss(); }), LANG("LEAGUE_SURE")},
                               {{}, LANG("LEAGUE_CANCEL")});
            return;
        case AttackStep::Enter: return enterBoss();
    }
}

void LeagueBossScene::enterBoss() {
    // The battle starts with the server's push, which the session hands to the battle engine.
    enter_request.send();
}

}  // namespace korvane
