/*
 * Shows the guild's activities as four tabs under a top bar, and builds the feast view. A tab
 * change from the TabControl reaches onTabChanged, which builds the page on first use through
 * buildTab and keeps it in pages; a maker registered with setTabMaker wins over the built-in view.
 * The first change that arrives is the control's own, after which the scene moves on to the tab it
 * was opened for. The feast reads the member's coin count on entry and offers either the free
 * battle or two paid ones, and the reply to a payment starts the same battle.
 */
#include "app/module/league/LeagueActivityScene.h"

#include <algorithm>
#include <map>
#include <utility>

#include "app/component/TabControl.h"
#include "app/component/TopBar.h"
#include "app/config/Lang.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/LeagueManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/ui/ArmatureHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/module/league/LeagueMeet.h"
#include "app/module/league/LeagueTabs.h"
#include "app/net/MsgHelper.h"
#include "app/system/Hear.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using league_tabs::bind;
using league_tabs::fade;

constexpr Vec2 kTabsOffset{0, -45};
constexpr int kTopBarZ = 1000;
constexpr int kFeastTeam = 9000;
// The two kinds of payment, sent as the id of the pay request; askPay also picks its question by
// them.
constexpr int kPayFood = 1;
constexpr int kPayDiamonds = 2;
// Amounts for the texts alone: the request carries the kind of payment, not the sum.
constexpr int kFoodShown = 1;
constexpr int kDiamondsShown = 15;
constexpr Vec2 kFigureOffset{-195, 2};

void toActivityTab() {
    Router::enterScene(LeagueArgs{LeagueArgs::Tab::Activity}, fade());
}

// A function-local static is created on the first call, so a maker can be registered whatever the
// order of static initialisation.
std::map<int, LeagueActivityScene::TabMaker>& makers() {
    static std::map<int, LeagueActivityScene::TabMaker> registered;
    return registered;
}

}  // namespace

LeagueActivityScene::LeagueActivityScene(LeagueActivityArgs args) : index(clampTab(static_cast<int>(args.tab))) {
    name("LeagueActivityScene");
    add<TopBar>(&toActivityTab)->zOrder(kTopBarZ);
}

int LeagueActivityScene::clampTab(int tab) {
    return std::clamp(tab, int{tab_meet}, int{tab_boss});
}

// The number is clamped here too, so a maker for tab 9 would land on the boss's tab 4. A page that
// is already built keeps its view, since the maker is looked up only when a page is missing.
void LeagueActivityScene::setTabMaker(int tab, TabMaker maker) {
    makers()[clampTab(tab)] = std::move(maker);
}

void LeagueActivityScene::onEnter() {
    Layer::onEnter();
    helper::logic::addMapSprite(this, "league_full_bg.jpg");
    tabs = make<TabControl>(std::vector{LANG("LEAGUE_ACT_TAB_MEET"), LANG("LEAGUE_ACT_TAB_FEAST"),
                                        LANG("LEAGUE_ACT_TAB_BATTLE"), LANG("LEAGUE_ACT_TAB_BOSS")},
                            TabOptions{.picture = "comm_bg_heavy_6.png"});
    tabs->name("activity_tabs");
    // Connected before the control joins the scene, or the first tab change would go unheard.
    tabs->TAB_CHANGED.connect(this, [this](const TabEvent& event) { onTabChanged(event.index); });
    // The tabs show their first one as they enter, so the meeting asks for its seats on every entry; the tab asked
    // for follows at once.
    helper::layout::addChildCenter(this, tabs, kTabsOffset);
    // An expelled member goes back to the hub, which shows him the guilds.
    follow(state::league().changed, Owner(this), [] {
        if (state::player().league_id() == 0) toActivityTab();
    });
}

void LeagueActivityScene::onTabChanged(int tab) {
    if (tab < tab_meet || tab > tab_boss) return;
    if (!pages[tab]) {
        // The war and the boss give null while no maker is set for them. The slot then stays empty
        // and the next visit tries again.
        pages[tab] = buildTab(tab);
        if (pages[tab]) tabs->setTabContent(tab, pages[tab]);
    }
    // The exchange returns the old flag, so this branch can be taken on the first change alone.
    // Opened for tab 3, the scene first hears of tab 1: settled turns true and tab 3 is selected
    // while index still holds 3. Setting index first would lose the tab asked for.
    if (!std::exchange(settled, true) && tab != index) return tabs->selectTab(index);
    index = tab;
}

Ref<Node> LeagueActivityScene::buildTab(int tab) {
    // A maker that holds no function counts as none, and the built-in view is used.
    if (const auto maker = makers().find(tab); maker != makers().end() && maker->second) return maker->second();
    switch (tab) {
        case tab_meet: return make<LeagueMeet>();
        case tab_feast: return make<LeagueFeast>();
        // The war and the boss register their own views as they are installed.
        default: return nullptr;
    }
}

// The feast.

LeagueFeast::LeagueFeast() : pay(this, LEAGUE_EAT_COIN_PAY, [](const Base_pb::Int32ID&) { startBattle(); }) {
    name("LeagueFeast");
    root = Layouts::loadJson("LeagueFeast.csb");
    size(root->size());
    root->anchor({0, 0}).pos({0, 0});
    addChild(root);
    ui = root->child("bg");
    // The figure is decoration: if it cannot be created, the feast is shown without it.
    if (const auto figure = helper::armature::createByName("chijitui")) {
        figure->pos(Vec2{root->size().width / 2, root->size().height / 2} + kFigureOffset);
        figure->playIndex(0);
        root->child("figure")->addChild(figure->name("chijitui"));
    }
}

void LeagueFeast::onEnter() {
    Panel::onEnter();
    bind(ui->child("img_rank"), Owner(this), [] { Router::openPopup(SingleRankArgs{SingleRankArgs::Type::Coins}); });
    ui->child<Text>("label_notice")->setRich(LANG("LEAGUE_FEAST_INFO"));
    // A count of zero or less means that the free battle is still open. It is read on entry and
    // not followed while the view stays up.
    const bool free = state::league().member().eat_coin() <= 0;
    const auto challenge = ui->child<Widget>("btn_challenge");
    const auto food = ui->child<Widget>("btn_food");
    const auto buy = ui->child<Widget>("btn_buy");
    challenge->visible(free).touchable(free);
    food->visible(!free).touchable(!free);
    buy->visible(!free).touchable(!free);
    ui->child("label_challenge")->visible(free);
    ui->child("label_food")->visible(!free);
    ui->child("label_point")->visible(!free);
    if (free) {
        ui->child<Text>("label_challenge")->setRich(LANG("LEAGUE_FEAST_CHALLENGE"));
        bind(challenge, Owner(this), &LeagueFeast::startBattle);
        return;
    }
    ui->child<Text>("label_food")->setRich(LANG("LEAGUE_FEAST_FOOD", {{"num", kFoodShown}}));
    ui->child<Text>("label_point")->setRich(LANG("LEAGUE_FEAST_POINT", {{"num", kDiamondsShown}}));
    bind(food, Owner(this), [this] { askPay(kPayFood); });
    bind(buy, Owner(this), [this] { askPay(kPayDiamonds); });
}

// Nothing is paid before the player confirms: the cancel button has no action, and the battle
// waits for the reply to pay.
void LeagueFeast::askPay(int kind) {
    const auto text = kind == kPayFood ? LANG("LEAGUE_FEAST_FOOD_NOTICE", {{"num", kFoodShown}})
                                       : LANG("LEAGUE_FEAST_POINT_NOTICE", {{"num", kDiamondsShown}});
    helper::pop::alert(text,
                       {owned(this, [this, kind] { pay.send(PROTO<Base_pb::Int32ID>(kind)); }), LANG("LEAGUE_SURE")},
                       {{}, LANG("LEAGUE_CANCEL")});
}

// Uses no member, so the reply handler of pay can call it without capturing the view.
void LeagueFeast::startBattle() {
    helper::links::toBattle(kFeastTeam, {.return_scene = LeagueArgs::kScreen});
}

}  // namespace korvane
