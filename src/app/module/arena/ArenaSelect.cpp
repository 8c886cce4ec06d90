/*
 * Shows the player's tournament line-up beside that of a seat's holder, and takes the seat or
 * challenges for it. The player's side is drawn by setBattle from the saved line-up whenever that,
 * the heroes or the carriers change, so the line-up requests need no drawing of their own. The
 * holder's side is drawn by setLeizhuBattle, first from the seat and again once the holder's
 * line-up arrives. A pushed change of the same seat replaces args.seat and runs setLeizhu again,
 * which also decides what the main button will do.
 */
#include "app/module/arena/ArenaSelect.h"

#include "app/comm/PicturePaths.h"
#include "app/config/Lang.h"
#include "app/csv/rows/CarrierRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/CarrierManager.h"
#include "app/global/CommManager.h"
#include "app/global/HeroManager.h"
#include "app/helper/links/ArsenalArgs.h"
#include "app/helper/links/HeroArgs.h"
#include "app/helper/ui/LineUpRules.h"
#include "app/helper/ui/PopHelper.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/logic/Hero.pb.h"
#include "app/system/Hear.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using namespace LogicMsg_pb;

// The one line-up this pop-up reads, changes and fills automatically. The requests and the drawing
// must name the same kind, or a change would not show here.
constexpr auto kKind = BATTLE_LIST_TYPE_TOURNAMENT;
constexpr int kHeroSlots = 3;
// These two go out as the type of a single placement: 0 puts a hero into the line-up, 1 a carrier.
constexpr int kHeroPlace = 0;
constexpr int kCarrierPlace = 1;
/// How far the player's side moves to stand in the middle when the seat is empty.
constexpr double kToMiddle = 215;

// An unknown carrier gives an empty path, which showIcon takes as a sign to hide the icon.
std::string carrierIcon(int carrier_id) {
    const auto row = csv<CarrierRow>(carrier_id, 1, 10);
    return row ? "icon/carrier/" + row->pic() + ".png" : std::string();
}

void showIcon(Ref<Node> icon, const std::string& path) {
    icon->visible(!path.empty());
    if (!path.empty()) icon.as<Image>()->texture(path);
}

}  // namespace

ArenaSelect::ArenaSelect(ArenaSelectArgs given)
    : args(std::move(given)),
      take_request(this, TOURNAMENT_TAKE_POS, &ArenaSelect::onPosResp),
      info_request(this, GET_PLAYER_BATTLE_INFO, &ArenaSelect::onBattleInfoResp),
      single_request(this, HERO_TO_BATTLE_SINGLE, {}, {.block = true}),
      all_request(this, HERO_TO_BATTLE) {
    root = Layouts::loadJson(*this, "ArenaSelect.csb");
    // Positions count from 1, as the layout's names do. Just the player's own slots react to a
    // touch; the holder's are switched off.
    for (int position = 1; position <= kHeroSlots; ++position) {
        const auto panel = root->child<Widget>(fmt::format("bg/formation_self/hero_{}/panel", position));
        panel->onTouch(
            ClickServices::commClickHandler(this, [this, position](Ref<Widget>) { onSelectHero(position); }));
        root->child<Widget>(fmt::format("bg/formation_leizhu/hero_{}/panel", position))->touchable(false);
    }
    root->child<Widget>("bg/formation_self/car/panel")
        ->onTouch(ClickServices::commClickHandler(this, [this](Ref<Widget>) { onSelectCar(); }));
    root->child<Widget>("bg/formation_leizhu/car/panel")->touchable(false);
    root->child<Widget>("bg/btn_challenge")->onTouch(ClickServices::commClickHandler(this, [this](Ref<Widget>) {
        onSignup();
    }));
    root->child<Widget>("bg/btn_auto")->onTouch(ClickServices::commClickHandler(this, [this](Ref<Widget>) {
        onAuto();
    }));
    root->child<Widget>("bg/btn_cancel")->onTouch(ClickServices::commCloseHandler(this));
    // The places from the layout are kept before anything moves. setLeizhu may run many times and
    // works from these, so the shift never adds up.
    self_x = root->child("bg/formation_self")->px();
    power_x = root->child("bg/power_self")->px();
    hear<TourPlayerInfo>(TOURNAMENT_PLAYER_CHANGE, this, &ArenaSelect::onLeizhuChangeResp);
    // The player's side is the saved line-up and its heroes and carrier, whoever writes them: a changed slot or a
    // whole new line-up is pushed before its reply.
    follow({state::comm().line_ups_changed, state::hero().changed, state::carrier().changed}, Owner(this),
           [this] { setBattle(); });
}

void ArenaSelect::onEnter() {
    PopupLayer::onEnter();
    setBattle();
    setLeizhu();
}

// Runs on entering and after each change of the seat. The main button's title follows the same
// test of account_id as onSignup, so the two agree on taking or challenging.
void ArenaSelect::setLeizhu() {
    const bool held = args.seat.account_id() != 0;
    for (const auto* name : {"bg/formation_leizhu", "bg/power_leizhu", "bg/div_line_dark_bg"}) {
        root->child(name)->visible(held);
    }
    // The player's side stands in the middle before an empty seat, at its own place before a holder.
    const double shift = held ? 0 : kToMiddle;
    // A side that stands at 300 in the layout moves to 515 before an empty seat and back to 300
    // once someone holds it.
    root->child("bg/formation_self")->px(self_x + shift);
    root->child("bg/power_self")->px(power_x + shift);
    root->child<Button>("bg/btn_challenge")->title(LANG(held ? "ARENA_BTN_CHALLENGE" : "ARENA_BTN_SIGN"));
    if (held) {
        // The line-up of an earlier holder must go first; otherwise it would stand beside the new
        // one until the reply comes.
        leizhu_battle.reset();
        setLeizhuBattle();
        info_request.send(PROTO<Base_pb::Int64IDValue>(args.seat.account_id(), static_cast<int>(kKind)));
    }
}

void ArenaSelect::onBattleInfoResp(const PlayerBattleInfo& reply) {
    leizhu_battle = reply;
    setLeizhuBattle();
}

// Drawn twice for a holder: without a line-up the icons stay hidden and the power is the seat's
// own figure, then the reply brings the icons and its own power.
void ArenaSelect::setLeizhuBattle() {
    const auto side = root->child("bg/formation_leizhu");
    for (int position = 1; position <= kHeroSlots; ++position) {
        side->child(fmt::format("hero_{}/panel/icon", position))->hide();
    }
    side->child("car/panel/icon")->hide();
    const int power = leizhu_battle ? leizhu_battle->power() : args.seat.power();
    root->child<Text>("bg/power_leizhu")->setRich(LANG("ARENA_LEIZHU_POWER", {{"power", power}}));
    if (!leizhu_battle) return;
    const auto& heroes = leizhu_battle->mercenary_list().list();
    // Stops at the shorter of the two: a short list leaves the remaining slots hidden, and a long
    // one never asks the layout for a fourth.
    for (int i = 0; i < heroes.size() && i < kHeroSlots; ++i) {
        showIcon(side->child(fmt::format("hero_{}/panel/icon", i + 1)),
                 helper::logic::getHeroPath(heroes[i].mercenary_id()));
    }
    const auto& carriers = leizhu_battle->carrier_list().list();
    showIcon(side->child("car/panel/icon"), carriers.empty() ? std::string() : carrierIcon(carriers[0].carrier_id()));
}

// An empty seat is asked for through the pop-up's own request, and onPosResp closes the pop-up. A
// held one is challenged through the request handed in by the scene, so the pop-up can close at
// once without waiting for a reply.
void ArenaSelect::onSignup() {
    if (args.seat.account_id() == 0) {
        take_request.send(PROTO<Base_pb::Int32ID>(args.seat.pos()), {}, root->child<Widget>("bg/btn_challenge"));
        return;
    }
    args.challenge.send(PROTO<Base_pb::Int32ID>(args.seat.pos()));
    // Optional: the scene gives it for a seat tapped in a row, but not from the battle button or
    // the notice. It runs before removeFromParent because args belongs to this pop-up.
    if (args.on_challenge) args.on_challenge();
    removeFromParent();
}

HeroToBattleRequest ArenaSelect::autoLineUp() {
    return korvane::autoLineUp(kKind);
}

void ArenaSelect::onAuto() {
    // The reply has no handler. The new line-up is drawn when line_ups_changed fires.
    all_request.send(autoLineUp(), {}, root->child<Widget>("bg/btn_auto"));
}

void ArenaSelect::onSelectHero(int position) {
    // Remembered for the hero list's callback, which reads it when a hero is picked.
    cur_select_pos = position;
    const auto line_up = state::comm().getBattleList(kKind);
    std::optional<std::int64_t> current;
    // position counts from 1 and the array from 0. An array too short, or an id of 0, means the
    // slot is empty and the hero list opens with no current hero.
    if (line_up && line_up->id_heros().array_size() >= position && line_up->id_heros().array(position - 1) != 0) {
        current = line_up->id_heros().array(position - 1);
    }
    const auto on_pick = [this](std::int64_t hero_id) { sendSingle(kHeroPlace, hero_id, cur_select_pos); };
    Router::openPopup(HeroListArgs{.pop_type = kKind, .start_hero = current, .on_pick = owned(this, on_pick)});
}

void ArenaSelect::onSelectCar() {
    // A line-up is shown with one carrier, so its position is fixed at 1.
    const auto on_pick = [this](std::int64_t carrier_id) { sendSingle(kCarrierPlace, carrier_id, 1); };
    Router::openPopup(CarrierListArgs{.on_pick = owned(this, on_pick)});
}

// Sends one placement and draws nothing. The picture changes when the saved line-up does, so the
// pop-up shows what is stored and not what was asked for.
void ArenaSelect::sendSingle(int type, std::int64_t id, int position) {
    HeroToBattleSingleRequest request;
    request.set_type(type);
    request.set_battle_list_type(kKind);
    request.set_id_hero(id);
    request.set_battle_pos(position);
    single_request.send(request);
}

// Each of the three reads the saved line-up afresh, so they may run in any order and as often as
// wished.
void ArenaSelect::setBattle() {
    setCarrier();
    setHeroPower();
    setHero();
}

void ArenaSelect::setCarrier() {
    const auto line_up = state::comm().getBattleList(kKind);
    const auto icon = root->child("bg/formation_self/car/panel/icon");
    // Hidden first, so that no line-up, no carrier or one the player does not have leaves the slot
    // empty.
    icon->hide();
    if (!line_up || line_up->id_carriers().array_size() == 0) return;
    const auto carrier = state::carrier().getCarrierInfo(line_up->id_carriers().array(0));
    if (carrier) showIcon(icon, carrierIcon(carrier->carrier_id()));
}

void ArenaSelect::setHero() {
    const auto side = root->child("bg/formation_self");
    for (int position = 1; position <= kHeroSlots; ++position) {
        side->child(fmt::format("hero_{}/panel/icon", position))->hide();
    }
    const auto line_up = state::comm().getBattleList(kKind);
    if (!line_up) return;
    const auto& ids = line_up->id_heros().array();
    for (int i = 0; i < ids.size() && i < kHeroSlots; ++i) {
        // An id that matches no hero leaves its slot hidden, and the heroes after it keep their
        // places.
        if (const auto hero = state::hero().getHero(ids[i])) {
            showIcon(side->child(fmt::format("hero_{}/panel/icon", i + 1)),
                     helper::logic::getHeroPath(hero->mercenary_id()));
        }
    }
}

void ArenaSelect::setHeroPower() {
    // Summed as a double and cut to a whole number once, at the end: powers of 100.6 and 200.6
    // show as 301, where cutting each first would give 300. An id without a hero adds nothing.
    double power = 0;
    if (const auto line_up = state::comm().getBattleList(kKind)) {
        for (const auto id : line_up->id_heros().array()) {
            if (const auto hero = state::hero().getHero(id)) power += hero->attrs().power();
        }
    }
    root->child<Text>("bg/power_self")
        ->setRich(LANG("ARENA_LEIZHU_SELF", {{"power", static_cast<std::int64_t>(power)}}));
}

void ArenaSelect::onPosResp() {
    removeFromParent();
}

// Pushes for other seats are ignored. If this seat changes hands while the pop-up is open, the
// title, the holder's side and the next tap on the main button all follow the new record.
void ArenaSelect::onLeizhuChangeResp(const TourPlayerInfo& record) {
    if (record.pos() != args.seat.pos()) return;
    args.seat = record;
    setLeizhu();
}

}  // namespace korvane
