/*
 * Shows the guild war's map and moves the player between it and a single house. Entering drops the
 * old battle list and asks for a new one; the list's arrival and its later changes redraw names,
 * scores, houses and countdown. Picking a house, or being found seated in one, starts a timed zoom
 * that opens the house layer when it ends. That layer reports back as it exits, and the map zooms
 * out again. While the map holds a reference to the layer, further picks are refused and the
 * countdown stays hidden.
 */
#include "app/module/league/war/LeagueWarScene.h"

#include "app/config/Lang.h"
#include "app/config/Module.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Net.h"
#include "app/face/Router.h"
#include "app/global/CommManager.h"
#include "app/global/LeagueManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/PushArgs.h"
#include "app/helper/links/SocialArgs.h"
#include "app/helper/links/SportArgs.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/module/league/war/LeagueWarVSLayer.h"
#include "app/module/league/war/WarRules.h"
#include "app/net/MsgHelper.h"
#include "app/text/Markup.h"
#include "engine/action/Actions.h"
#include "engine/widget/Text.h"
#include "engine/widget/Widget.h"

namespace korvane {
namespace {

namespace act = engine::act;

using namespace GameCmd_pb;

constexpr int kHouseLayerZ = 100;
// Twenty steps of 0.01 seconds make a zoom of about 0.2 seconds, and the clouds move for the same
// time.
constexpr double kZoomPeriod = 0.01;
constexpr int kZoomSteps = 20;
constexpr double kBigScale = 3;
constexpr double kCloudShift = 400;
constexpr double kPanelShift = 250;
constexpr double kPanelSeconds = 0.1;

std::int64_t serverTime() {
    return state::comm().serverTime();
}

std::int64_t myLeague() {
    return state::player().getPlayerInfo().league_id();
}

std::int64_t myAccount() {
    return state::player().getPlayerInfo().account_id();
}

const std::optional<LogicMsg_pb::BattleLeagueInfoList>& battleList() {
    return state::league().battleList();
}

}  // namespace

// The guild is looked up on leaving, since the player may have lost it while on the map.
void LeagueWarScene::leave() {
    if (myLeague() == 0) {
        helper::pop::message(LANG("NOT_IN_LEAGUE"));
        Router::enterScene(LeagueArgs{});
        return;
    }
    if (!Router::moduleOpen(Module::LEAGUE, LeagueActivityArgs{LeagueActivityArgs::Tab::Battle})) {
        Router::enterScene(LeagueArgs{LeagueArgs::Tab::Activity});
    }
}

LeagueWarScene::LeagueWarScene() {
    name("LeagueWarScene");
    root = Layouts::loadJson(*this, "LeagueWarScene.csb", {.spread = true});
    map = root->child("img_bg");
    timer_label = root->child<Text>("label_timer");
    timer_label->hide();
    root->child("panel_mask")->hide();
    root->child<Widget>("btn_back")->onTouch(ClickServices::commClickHandler(this, [] {
        leave();
        tell(LEAGUE_BATTLE_LEAVE_UI);
    }));
    root->child<Widget>("btn_my_team")->onTouch(ClickServices::commClickHandler(this, [] {
        Router::openPopup(HonorBattleTeamArgs{.battle_list_type = LogicMsg_pb::BATTLE_LIST_TYPE_LEAGUE_BATTLE,
                                              .title = LANG("LEAGUE_WAR_TITLE")});
    }));
    for (int which = 0; which < 2; ++which) {
        const auto panel = root->child(which == 0 ? "panel_left" : "panel_right");
        panel->child<Widget>("img_close")->onTouch(ClickServices::commClickHandler(this, [this, which] {
            slidePanel(which);
        }));
    }
    for (int house = 1; house <= league_war::kHouses; ++house) {
        const auto node = map->child<Widget>("img_house_" + std::to_string(house));
        node->hide();
        node->onTouch(ClickServices::commClickHandler(this, [this, house] {
            // A pick counts only with a list at hand, no house open and no zoom under way;
            // otherwise a second zoom would start while the first still moves the map.
            if (battleList() && !vs_layer && !zoom.timer.active()) openOrCloseEffect(house, true);
        }));
    }
    runtime().scheduler.every(this, 1, [this] { countdownStep(); });
}

void LeagueWarScene::onEnter() {
    Layer::onEnter();
    // The map starts without a list whenever it is entered, and draws what the guild's list holds once its reply has
    // come and whenever a push has changed it.
    state::league().forgetBattleList();
    follow(state::league().battle_changed, this, &LeagueWarScene::draw);
    // Leaving a seat and paying off the cooldown change the cooldown's flag.
    follow(state::player().flags_changed, this, &LeagueWarScene::countdownStep);
    const auto& league = state::league();
    // With a result waiting, the war is not entered: neither the notice nor the list request goes
    // out, and the result layer's button leaves the map.
    if (league.resultToShow()) {
        Router::openPopup(LeagueWarResultArgs{});
        return;
    }
    tell(LEAGUE_BATTLE_ENTER_UI);
    list_request.send();
}

void LeagueWarScene::onExit() {
    // The flag must be up before the base class exits: a house layer that exits with the scene
    // calls onHouseClosed, which then returns without touching the map.
    leaving = true;
    Layer::onExit();
}

void LeagueWarScene::onList(const LogicMsg_pb::BattleLeagueInfoList& list) {
    state::league().takeBattleList(list);
    // A player already seated is taken straight back into that house. The list is stored first
    // because zoomStep opens no layer without one.
    if (const auto house = league_war::ownHouse(list, myLeague(), myAccount()); house && !vs_layer) {
        openOrCloseEffect(*house, true);
    }
}

void LeagueWarScene::draw() {
    const auto& list = battleList();
    // Before the first list the map shows its layout alone.
    if (!list) return;
    for (int side = 1; side <= 2; ++side) {
        const auto title = root->child("panel_group_title_" + std::to_string(side));
        // Sides count from 1 and entries from 0; with one entry in the list, side 2 has none and
        // shows a dash.
        const auto* entry = side <= list->list_size() ? &list->list(side - 1) : nullptr;
        title->child<Text>("label_name")->setRich(entry ? literal(entry->league_name()) : "-");
    }
    drawScores();
    countdownStep();
    drawHouses();
}

void LeagueWarScene::drawScores() {
    const auto& list = battleList();
    for (int side = 1; side <= 2; ++side) {
        const auto label = root->child("panel_group_title_" + std::to_string(side))->child<Text>("label_score");
        const bool known = list && side <= list->list_size();
        label->setRich(known ? std::to_string(list->list(side - 1).score()) : "-");
    }
}

void LeagueWarScene::drawHouses() {
    const auto& list = battleList();
    if (!list || list->list_size() == 0) return;
    const auto& first = list->list(0);
    const auto* second = list->list_size() > 1 ? &list->list(1) : nullptr;
    for (int house = 1; house <= league_war::kHouses; ++house) {
        const auto node = map->child("img_house_" + std::to_string(house));
        // The first guild's open_pos decides for both sides: with 3, houses 1 to 3 show and the
        // rest stay hidden.
        node->visible(house <= first.open_pos());
        node->child<Text>("label_member")
            ->setRich(
                LANG("LEAGUE_WAR_POS_MEMBER_INFO", {{"index", house},
                                                    {"a_num", league_war::playersIn(first, house)},
                                                    {"b_num", second ? league_war::playersIn(*second, house) : 0}}));
    }
}

// Runs each second, on a change of the player's flags and from draw(), so the label can change
// between two ticks.
void LeagueWarScene::countdownStep() {
    const auto& list = battleList();
    if (!list || list->list_size() == 0) return;
    const auto shown = league_war::countdown(list->list(0).start_time(),
                                             state::player().getPlayerFlag().league_battle_cd(), serverTime());
    using Kind = league_war::Countdown::Kind;
    timer_label->visible(shown.kind != Kind::None && !vs_layer);
    if (shown.kind == Kind::Start) timer_label->setRich(LANG("LEAGUE_WAR_START_CD_TIMER", {{"num", shown.seconds}}));
    if (shown.kind == Kind::Cooldown) {
        timer_label->setRich(LANG("LEAGUE_WAR_REBORN_CD_TIMER", {{"num", shown.seconds}}));
    }
}

void LeagueWarScene::openOrCloseEffect(int house, bool zoom_in) {
    if (house < 1 || house > league_war::kHouses) return;
    zoom.timer.cancel();
    zoom.house = house;
    zoom.zoom_in = zoom_in;
    is_house_selected = zoom_in;
    const auto node = map->child("img_house_" + std::to_string(house));
    const auto size = map->size();
    // The target is the house's place as a share of the map: at x 300 on a map 1000 wide it is
    // 0.3. Zooming out, or a map without a size, aims at the centre.
    const Vec2 target = zoom_in && size.width > 0 && size.height > 0
                            ? Vec2{node->pos().x / size.width, node->pos().y / size.height}
                            : Vec2{0.5, 0.5};
    zoom.anchor_target = target;
    // From scale 1 to 3 each step adds (3 - 1) / 20 = 0.1. Steps are worked out from the present
    // scale, so a zoom that replaces another goes on from where the map stands.
    zoom.scale_step = ((zoom_in ? kBigScale : 1) - map->scale()) / kZoomSteps;
    zoom.anchor_step = (target - map->anchor()) * (1.0 / kZoomSteps);
    root->child("panel_mask")->show();
    const auto clouds = root->child("panel_cloud");
    const double shift = zoom_in ? kCloudShift : -kCloudShift;
    clouds->child("yun_l")->run(act::moveBy(kZoomSteps * kZoomPeriod, {shift, 0}));
    clouds->child("yun_r")->run(act::moveBy(kZoomSteps * kZoomPeriod, {-shift, 0}));
    // The first step runs at once. If it already ends the zoom, zoomStep has set the house to 0
    // and no timer may start, as it would repeat the ending.
    zoomStep();
    if (zoom.house != 0) zoom.timer = runtime().scheduler.every(map, kZoomPeriod, [this] { zoomStep(); });
}

void LeagueWarScene::zoomStep() {
    const double target = zoom.zoom_in ? kBigScale : 1;
    const double next = map->scale() + zoom.scale_step;
    // A run that has nowhere to go ends at once, as one that reaches its target does.
    const bool done = zoom.zoom_in ? next >= target : next <= target;
    if (!done) {
        map->scale(next);
        map->anchor(map->anchor() + zoom.anchor_step);
        return;
    }
    // Twenty added fractions may miss the target slightly, so the end values are set outright.
    map->scale(target);
    map->anchor(zoom.anchor_target);
    zoom.timer.cancel();
    is_big = zoom.zoom_in;
    root->child("panel_mask")->hide();
    const int house = zoom.house;
    zoom.house = 0;
    if (!zoom.zoom_in || !battleList() || vs_layer) return;
    vs_layer = make<LeagueWarVSLayer>(LeagueWarVSLayer::Args{house, handler(this, &LeagueWarScene::onHouseClosed)});
    addChild(vs_layer, kHouseLayerZ);
    showFrame(false);
}

void LeagueWarScene::showFrame(bool shown) {
    // The house layer is narrower than the screen: the map's banners, countdown, line-up button and side panels
    // would peek out half cut around it, and its own back button takes the place of the map's.
    for (const char* name :
         {"panel_group_title_1", "panel_group_title_2", "vs", "btn_my_team", "panel_left", "panel_right", "btn_back"}) {
        root->child(name)->visible(shown);
    }
    // The countdown shows again with its next second, if it still runs.
    if (!shown) timer_label->hide();
}

void LeagueWarScene::onHouseClosed(int house) {
    if (leaving) return;
    // The reference goes first, since countdownStep keeps the label hidden and picks are refused
    // while it is set.
    vs_layer = nullptr;
    showFrame(true);
    if (is_house_selected) openOrCloseEffect(house, false);
}

void LeagueWarScene::slidePanel(int which) {
    const auto panel = root->child(which == 0 ? "panel_left" : "panel_right");
    const auto handle = panel->child<Widget>("img_close");
    // The handle is dead during the slide, so a quick second tap cannot start another move.
    handle->touchable(false);
    // The state flips with each slide. The left panel starts at 1, so it moves by 250, then by
    // -250; the right one starts at 0 and does the reverse.
    const double shift = panel_state[which] == 0 ? -kPanelShift : kPanelShift;
    panel_state[which] = 1 - panel_state[which];
    panel->run(act::sequence({act::moveBy(kPanelSeconds, {shift, 0}), act::call([handle] {
                                  if (handle) handle->touchable(true);
                              })}));
}

}  // namespace korvane
