/*
 * Shows one ladder opponent and decides what a tap on the challenge button leads to. The entry
 * handed to the constructor fills the texts and, for a computer opponent, the unit list as well; a
 * player's units are requested in onEnter and drawn when the reply comes. Both sources go through
 * addUnit, which builds one cell per unit. The challenge itself passes the checks in onBattle in a
 * fixed order, and the first that fails ends the attempt with its own pop-up or message.
 */
#include "app/module/sport/SportInforLayer.h"

#include "app/comm/PicturePaths.h"
#include "app/config/Lang.h"
#include "app/csv/rows/CarrierRow.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/CommManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/SportArgs.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/hints/guide/GuideManager.h"
#include "app/module/sport/SportMoreChanceLayer.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/text/Markup.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr double kUnitScale = 0.9;
constexpr int kArenaGuideStep = 116;
/// The spotlight waits for the pop-up to open.
constexpr double kGuideDelay = 0.3;
constexpr Color kLevelGreen{0, 255, 0};

}  // namespace

SportInforLayer::SportInforLayer(LogicMsg_pb::NPCAndPlayerSimpleInfo given, SendThrough<> buy)
    : opponent(std::move(given)),
      battle_info(this, GameCmd_pb::GET_PLAYER_BATTLE_INFO, &SportInforLayer::onPlayerInforResp),
      clear_cd(this, GameCmd_pb::ARENA_BATTLE_CLEAR_CD, {}, {.block = true}),
      buy(std::move(buy)) {
    name("SportInforLayer");
    root = Layouts::loadJson(*this, "SportInfor.csb");
    helper::action::scalePop(root->child("img_bg"));
    list_sport = root->child<ListView>("img_bg/panel_list/list_sport");
    root->child<Text>("img_title/label_name")->text(LANG("SPORT_ARMY_TITLE"));
    // In this layout btn_close is the challenge button; the one that closes the pop-up is
    // btn_cancel, wired below.
    root->child<Widget>("img_bg/btn_close")->onTouch(ClickServices::commClickHandler(this, [this] { onBattle(); }));
    root->child<Widget>("img_bg/btn_cancel")->onTouch(ClickServices::commCloseHandler(this));
    onFillData();
}

// An entry holds a player's record and a computer's side by side, and isNpc picks which to read
// for each value. A computer opponent has no wins or guild to read, so it shows 0 and the
// placeholder that a player without a guild also gets.
void SportInforLayer::onFillData() {
    const auto& player = opponent.player_simple_info();
    const auto& npc = opponent.npc_info();
    const auto name = isNpc() ? npc.name() : player.name();
    const int level = isNpc() ? npc.level() : player.level();
    const int rank = isNpc() ? npc.rank() : player.rank();
    const int power = isNpc() ? npc.power() : player.arena_power();
    const int wins = isNpc() ? 0 : player.total_win();
    const auto guild =
        isNpc() || player.league_name().empty() ? LANG("SPORT_UNICON_TEMP") : literal(player.league_name());
    // setRich reads tags such as <w>, so names chosen by players go through literal before they
    // are joined to the markup.
    root->child<Text>("img_bg/text_name")->setRich("<w>" + literal(name));
    root->child<Text>("img_bg/text_lv")->setRich(LANG("SPORT_ARMY_LV", {{"level", level}}));
    root->child<Text>("img_bg/text_rank")->setRich(LANG("SPORT_ARMY_RANK", {{"rank", rank}}));
    root->child<Text>("img_bg/text_all")->setRich(LANG("SPORT_ARMY_POWER", {{"num", power}}));
    root->child<Text>("img_bg/text_count")->setRich(LANG("SPORT_ARMY_WIN", {{"times", wins}}));
    root->child<Text>("img_bg/text_union")->setRich(LANG("SPORT_ARMY_UNION", {{"name", guild}}));
    const int hero_id = isNpc() ? npc.mercenary_id() : player.hero_id();
    // A hero id without a row leaves the portrait panel empty, while the texts above still stand.
    if (csv<MercenaryRow>(hero_id)) {
        helper::layout::addChildCenter(root->child("img_bg/img_icon/panel_hero"),
                                       make<Image>(helper::logic::getHeroPath(hero_id)));
    }
    list_sport->removeAllItems();
    // Type 1 marks a carrier, any other type is drawn as a hero. For a player this leaves the list
    // to onPlayerInforResp.
    for (const auto& unit : npc.units().list()) addUnit(unit.type() == 1, unit.unit_id(), unit.level());
}

void SportInforLayer::onEnter() {
    if (!isNpc()) {
        // What is asked for is the opponent's saved defence list, by account id. A computer
        // opponent needs no request, as its units came with the entry.
        battle_info.send(PROTO<Base_pb::Int64IDValue>(opponent.player_simple_info().account_id(),
                                                      LogicMsg_pb::BATTLE_LIST_TYPE_ARENA_DEF));
    }
    auto& guide = state::guide();
    if (guide.checkGuide(kArenaGuideStep) == kArenaGuideStep) {
        guide.makeMask(*this, root->child("img_bg/btn_close"), {.delay = kGuideDelay});
    }
}

void SportInforLayer::onPlayerInforResp(const LogicMsg_pb::PlayerBattleInfo& info) {
    // The reply replaces the whole list, so a repeated reply cannot double the cells. Heroes come
    // first, then carriers.
    list_sport->removeAllItems();
    for (const auto& hero : info.mercenary_list().list()) addUnit(false, hero.mercenary_id(), hero.level());
    for (const auto& carrier : info.carrier_list().list()) addUnit(true, carrier.carrier_id(), carrier.level());
}

void SportInforLayer::addUnit(bool carrier, int unit_id, int level) {
    const auto cell = make<Image>("ui/public/skill_bg.png");
    // A unit whose row is missing keeps its place as an empty background.
    if (drawUnit(cell, carrier, unit_id)) {
        const auto label = make<Text>();
        label->name("label_num");
        label->fontSize(20).color(kLevelGreen);
        label->setRich(fmt::format("<w>lv{}", level));
        stroke(label);
        cell->addChild(label, 7);
        label->anchor({1, 0}).pos(cell->size().width - 10, 5);
    }
    // Scaling the cell does not alter its size, so the holder carries the reduced size for the
    // list to lay out by: a cell 100 wide sits in a holder 90 wide.
    const auto holder = make<Widget>();
    holder->size(cell->size() * kUnitScale);
    helper::layout::addChildCenter(holder, cell->scale(kUnitScale));
    list_sport->pushItem(holder);
}

bool SportInforLayer::drawUnit(const Ref<Image>& cell, bool carrier, int unit_id) {
    const auto icon = make<Image>();
    icon->name("img_icon");
    if (carrier) {
        // The unit's level takes no part in this lookup, so it changes the label but not the
        // picture.
        const auto row = csv<CarrierRow>(unit_id, 1, 10);
        if (!row) {
            helper::pop::message("carrier: carrier config is nil");  // not a resource
            return false;
        }
        icon->texture(fmt::format("icon/carrier/{}.png", row->pic()));
        helper::layout::addChildCenter(cell, icon, {0, -5});
    } else {
        if (!csv<MercenaryRow>(unit_id)) {
            helper::pop::message("mercenary: mercenary config is nil");  // not a resource
            return false;
        }
        // The portrait is scaled here and again with its cell in addUnit, so it ends at 0.9 * 0.9
        // = 0.81 of its own size. A carrier's picture gets only the cell's 0.9.
        icon->texture(helper::logic::getHeroPath(unit_id)).scale(kUnitScale);
        helper::layout::addChildCenter(cell, icon);
    }
    // One below the level label, which addUnit puts at 7, so the number stays readable over the
    // picture.
    icon->zOrder(6);
    return true;
}

void SportInforLayer::onBattle() {
    const auto& player = state::player();
    // The flag holds the moment the cooldown ends, on the server's clock: an end at 1000 with the
    // clock at 940 leaves 60 seconds, and 0 or less lets the challenge go on. This check comes
    // first, so a player in cooldown is not offered more challenges yet.
    if (player.flag_arena_challenge_cd() - state::comm().serverTime() > 0) {
        // Agreeing only sends the request, whose reply has no handler here. The line-up does not
        // open by itself; the player taps the challenge button again.
        helper::pop::alert(LANG("SPORT_CLEAR_CD"), {owned(this, [this] { clear_cd.send(); }), LANG("LEAGUE_SURE")},
                           {{}, LANG("LEAGUE_CANCEL")});
        return;
    }
    if (player.flag_remain_challenges() <= 0) {
        if (player.flag_challenge_buy() >= player.flag_arena_challenge_buy_max()) {
            return helper::pop::message(LANG("SPORT_RANK_TIME_GONE"));
        }
        // The purchase handle is passed on without being moved from, so it is still there for a
        // later tap.
        Router::openPopup<SportMoreChanceLayer>(buy);
        return;
    }
    const auto& info = opponent.player_simple_info();
    // A computer opponent goes out with account id 0, and is_npc together with the rank tells it
    // apart. Its units travel along in npc_list because they are already at hand.
    SportProtectNewArgs args{.target = {.kind = LineUpKind::ArenaChallenge,
                                        .account_id = isNpc() ? 0 : info.account_id(),
                                        .is_npc = isNpc(),
                                        .rank = isNpc() ? opponent.npc_info().rank() : info.rank()},
                             .npc_list = opponent.npc_info().units()};
    Router::openPopup(std::move(args));
}

}  // namespace korvane
