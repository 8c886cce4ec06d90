/*
 * Runs the factory's base: the main building, the mines with their upgrades and boosts, the
 * stores, and the way into raids and box making. Answers are written to the session's factory
 * record, and its change signal calls `repaint`, so the handlers do not update the buildings
 * themselves. Between records a one-second timer moves the countdowns, and a slower poll asks for
 * a fresh record. During a raid the same slot nodes show another player's base, so painting and
 * ticking stop while `raid->active()` holds, and `onHomeAgain` starts them again.
 */
#include "app/module/factory/FactoryMainLayer.h"

#include <algorithm>
#include <cstdint>
#include <ranges>

#include "app/comm/Bounds.h"
#include "app/comm/Quality.h"
#include "app/component/TopBar.h"
#include "app/config/Lang.h"
#include "app/csv/rows/BuildingRow.h"
#include "app/csv/rows/ItemRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/CommManager.h"
#include "app/global/FactoryManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/CityArgs.h"
#include "app/helper/links/FactoryArgs.h"
#include "app/helper/links/SportArgs.h"
#include "app/helper/ui/AnimationHelper.h"
#include "app/helper/ui/ArmatureHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicEffects.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/hints/guide/GuideManager.h"
#include "app/hints/red/RedManager.h"
#include "app/hints/red/RedTypes.h"
#include "app/module/factory/FactoryRaidView.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/system/Hear.h"
#include "app/text/Markup.h"
#include "app/text/Time.h"
#include "engine/action/Actions.h"
#include "engine/widget/Bar.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;

using factory::kFirstMineSlot;
// Both classes address the same slot nodes and share an array indexed by slot, so a different
// count on one side would leave slots unpainted or reach past the end.
static_assert(FactoryRaidView::kSlots == FactoryMainLayer::kSlots, "the raid paints the same slots");
constexpr double kPollPeriod = 5;
constexpr double kBob = 10;
constexpr double kBobTime = 0.5;
constexpr double kRise = 100;
constexpr double kRiseTime = 1;
constexpr double kSpotDelay = 0.5;
constexpr double kIconScale = 0.5;
/// The stores' icons fit their rows, which stand closer than an icon at `kIconScale`.
constexpr double kStoreIconScale = 0.4;
constexpr int kGuideUpgrade = 124;
constexpr int kGuideRaid = 126;
/// Between the stores and the tip below them.
constexpr double kTipGap = 10;
constexpr int kGuideBoxes = 158;
constexpr int kGuideCollect = 161;
constexpr int kTopBarZ = 1000;
/// The clouds of a raid's search cover the base and stand below the top bar.
constexpr int kCurtainZ = 1;
constexpr double kBlink = 0.4;
constexpr int kRaidLevel = 5;
// A period like `kPollPeriod`, not a single delay: after a raid the base polls every 2 seconds,
// until `startPolling` is called with another period.
constexpr double kPollAfterRaid = 2;

/// The three miners between the buildings, and what each does for ever; the third faces the other way.
struct Miner {
    const char* place;
    const char* movement;
    bool mirrored;
};

constexpr std::array kMiners{Miner{"hero_1", "attack_090_01", false}, Miner{"hero_2", "stand_090_01", false},
                             Miner{"hero_3", "attack_090_01", true}};

/// The resource that a mine makes: the product of its building's first level.
std::optional<int> resourceOf(int slot) {
    // Empty when the table has no such row; the callers then leave the icon out and carry on.
    const auto row = csv<BuildingRow>(factory::mineId(slot), 1);
    if (!row) return std::nullopt;
    return row->res_id();
}

std::string buildingName(int slot) {
    return LANG(fmt::format("FACTORY_BUILD_NAME_{}", slot));
}

// Widened to 64 bits, so that the differences taken from it are worked out in 64 bits too.
std::int64_t now() {
    return state::comm().serverTime();
}

/// What an ore is, in a narrow tip: its name in its quality's colour, a blank line, and its description.
BubbleContent oreTip(const ItemRow& item) {
    constexpr double kOreTipWidth = 200;
    return {.text = helper::logic::inQualityColor(item->quality(), item->name()) + "<|><|><w>" + item->des1(),
            .width = kOreTipWidth};
}

}  // namespace

// `info` and `poll` send the same command to the same handler. They are separate so that the
// repeated request can be silent, while the one sent on entering or at the end of an upgrade is an
// ordinary request. `collect` also carries the slot, which its handler needs to know where the
// gain is shown.
FactoryMainLayer::FactoryMainLayer()
    : info(this, GET_FACTORY_INFO, &FactoryMainLayer::onGetFactoryInfor),
      poll(this, GET_FACTORY_INFO, &FactoryMainLayer::onGetFactoryInfor,
           {.silent = "the base asks again every few seconds"}),
      collect(this, FACTORY_RES_COLLECT, &FactoryMainLayer::onGetResInfor),
      boost(this, FACTORY_BUILDING_SPEED_YIELD, &FactoryMainLayer::onGetSpeedInfor) {
    name("FactoryMainLayer");
    root = Layouts::loadJson(*this, "FactoryMain.csb");
    add<TopBar>(owned(this, [] {
        Router::enterScene(MainSceneArgs{}, {Transition::Kind::CrossFade, kFade});
    }))->zOrder(kTopBarZ);
    root->child<Widget>("touch_bg")->onTouch(ClickServices::commClickHandler(this, [this] { closeMenus(); }));
    root->child("animation")->hide();
    root->child("panel_next")->hide();
    // The clouds stand beside the base, in its place and size, so that the base can leave the picture while they are
    // shut.
    const auto curtain = add<Panel>();
    // The panel copies the base's anchor, place, size and scale, so the clouds look the same after
    // they move into it.
    curtain->name("curtain").anchor(root->anchor()).pos(root->pos()).size(root->size()).scale(root->scale());
    curtain->zOrder(kCurtainZ);
    const auto cover = root->child("panel_yun");
    // From here on the clouds can no longer be found below `root`, so the reference in `cover` is
    // what the raid view is given.
    cover->addTo(curtain);
    cover->hide();
    const auto button = [this](std::string_view path, std::function<void()> action) {
        root->child<Widget>(path)->onTouch(ClickServices::commClickHandler(this, std::move(action)));
    };
    button("battle_panel/bt_battle", [this] { onBtnBattle(); });
    button("panel_bt_main/bt_protect", [this] {
        closeMenus();
        Router::openPopup(SportProtectArgs{.target = {.kind = LineUpKind::FactoryDefence}});
    });
    button("panel_bt_main/bt_report", [this] {
        closeMenus();
        Router::openPopup(FactoryRankArgs{});
    });
    button("panel_bt_main/bt_rule", [this] {
        closeMenus();
        Router::openPopup(SportRuleArgs{.text = LANG("FACTORY_RULE_CONTENT")});
    });
    follow(state::comm().line_ups_changed, this, &FactoryMainLayer::checkRed);
    for (int slot = kMainSlot; slot <= kSlots; ++slot) {
        const auto node = slotNode(slot);
        node->child("panel_bt")->hide();
        node->child("loading")->hide();
        node->child<Text>("name")->text(buildingName(slot));
        // The building and its progress bar share one handler, so a press on either does the same
        // for the slot.
        const auto open = ClickServices::tintClickHandler(this, [this, slot] { onBtnBuild(slot); });
        node->child<Widget>("bulid")->onTouch(open);
        node->child<Widget>("loading")->onTouch(open);
        for (int button = 1; button <= kResources; ++button) {
            node->child<Widget>(fmt::format("panel_bt/bt_submit_{}", button))
                ->onTouch(ClickServices::commClickHandler(this, [this, slot, button] { onButton(slot, button); }));
        }
        // Emptied for every slot, as `onTimeLast` writes this label for the mines only and would
        // leave the layout's text standing on the main building.
        node->child<Text>("panel_bt/bt_submit_1/time")->text("");
        keepMenuPlaces(slot);
        if (slot == kMainSlot) {
            const auto smoke = helper::animation::createByName("factory_main");
            smoke->name("factory_main");
            helper::layout::addChildCenter(node->child("effect"), smoke);
            smoke->hide();
            // The main building has no store to empty, so the glint, the blinking light and the
            // collect button below are set up for the mines alone.
            continue;
        }
        const auto glint = helper::animation::createByName("factory_res");
        glint->name("factory_res");
        helper::layout::addChildCenter(node->child("effect"), glint);
        glint->hide();
        // The blinking runs for good, 0.4 s out and 0.4 s in; `onTimeLast` merely shows or hides
        // the light.
        node->child("light")->run(act::forever(act::sequence({act::fadeOut(kBlink), act::fadeIn(kBlink)})));
        const auto get = node->child<Widget>("bt_res");
        get->hide();
        // Must be noted before the first bob, which moves the button. `initData` and the raid view
        // both rely on this place.
        slots[slot].collect_rest = get->pos();
        get->tag(slot);
        get->onTouch(ClickServices::commClickHandler(this, [this, slot] { onBtnResGet(slot); }));
        if (const auto resource = resourceOf(slot)) {
            helper::layout::addChildCenter(get->child("icon"),
                                           helper::component::createItemImg(*resource)->scale(kIconScale));
        }
    }
    // Filled only after the loop above has noted the places. The extra entry lets it be indexed by
    // the slot number itself; the main building's entry keeps its starting value.
    std::array<Vec2, kSlots + 1> collect_rest;
    for (int slot = kMainSlot; slot <= kSlots; ++slot) collect_rest[slot] = slots[slot].collect_rest;
    // The raid view works on this layer's own nodes and reports back through these callbacks: once
    // when an opponent is shown, so that the guide can move on, and once when the base is to be
    // shown again.
    raid = std::make_unique<FactoryRaidView>(FactoryRaidView::Home{
        .root = root,
        .cover = cover,
        .collect_rest = collect_rest,
        .close_menus = [this] { closeMenus(); },
        .on_opponent = [this] { checkGuide(); },
        .on_home = [this] { onHomeAgain(); },
    });
    for (const auto& miner : kMiners) {
        const auto place = root->child(miner.place);
        const auto figure = helper::armature::createByName("kuanggong");
        if (!figure) continue;
        figure->name("kuanggong");
        figure->pos(place->size().width / 2, 0);
        // Turning the sign round mirrors the figure and keeps whatever scale it was made with.
        if (miner.mirrored) figure->scaleX(-figure->scaleX());
        place->addChild(figure);
        figure->play(miner.movement, true);
    }
    // The pop-ups' answers and the base's own go into the session's record, which the base follows.
    follow(state::factory().changed, this, &FactoryMainLayer::repaint);
}

// Defined here, where `FactoryRaidView` is a complete type, because the owning pointer in `raid`
// needs that to delete it.
FactoryMainLayer::~FactoryMainLayer() = default;

void FactoryMainLayer::onEnter() {
    Layer::onEnter();
    startPolling(kPollPeriod);
    // Paints what the session already holds, so the base need not stay blank until the request
    // sent next is answered.
    repaint();
    info.send();
    showRaidsLeft();
    checkRed();
    checkGuide();
    // While an event multiplies the mines' output, a tip says so below the stores, as wide as they are.
    const auto stores = root->child("panel_right");
    if (const auto tip = helper::logic::addMultiDropTip(
            LogicMsg_pb::Activity_MultiFactory,
            {.text_key = "MULTIPLE_PRODUCT", .font_size = 22, .width = stores->size().width})) {
        root->addChild(tip);
        tip->anchor({1, 1});
        tip->pos(stores->box().right(), stores->box().y - kTipGap);
    }
}

void FactoryMainLayer::onGetFactoryInfor(const LogicMsg_pb::FactoryInfo& given) {
    state::factory().setData(given);
}

// Safe to call at any time: the three steps read the record afresh and change nothing in it. They
// are skipped during a raid, and `onHomeAgain` catches up on the changes missed meanwhile.
void FactoryMainLayer::repaint() {
    // Another base stands in the slots while raiding.
    if (raid->active()) return;
    initData();
    initRes();
    upRule();
}

// Null when the record has no building for the slot; every caller has to allow for that, above all
// before the first answer.
const LogicMsg_pb::BuildingInfo* FactoryMainLayer::building(int slot) {
    return state::factory().build_infor(slot);
}

Ref<Node> FactoryMainLayer::slotNode(int slot) const {
    return root->child(fmt::format("panel_res_{}", slot));
}

void FactoryMainLayer::initData() {
    const auto held_any = [](int slot) { return building(slot) != nullptr; };
    // With no building at all there is no record to show, and the names set by the constructor
    // stay. The range needs `kSlots + 1` because its end is not included.
    if (std::ranges::none_of(std::views::iota(kMainSlot, kSlots + 1), held_any)) return;
    for (int slot = kMainSlot; slot <= kSlots; ++slot) {
        const auto node = slotNode(slot);
        const auto* held = building(slot);
        // The level is left out for a slot without a building: with one at level 3 the name is
        // followed by `Lv.3`, without one it stands alone.
        const auto title =
            held ? fmt::format("<w>{} <g>Lv.{}", buildingName(slot), held->lv()) : "<w>" + buildingName(slot);
        node->child<Text>("name")->setRich(title);
        node->child<Text>("panel_bt/title")->setRich(title);
        if (slot == kMainSlot) {
            const int level = held ? held->lv() : 0;
            // The player's name goes through `literal` before it joins text that `setRich` reads
            // as markup.
            root->child<Text>("title_bg/title")
                ->setRich(fmt::format("<j>{}{}<g>Lv.{}", literal(state::player().name()), LANG("FACTORY_NAME"), level));
            const bool waiting = state::factory().hasBoxWaiting();
            node->child("panel_bt/bt_submit_3/red_point")->visible(waiting);
            // The main building smokes while at least one line is at work or still holds a
            // finished box.
            const bool busy = std::ranges::any_of(state::factory().build_line().list(), [](const auto& line) {
                return line.is_working() != 0 || line.can_collect() != 0;
            });
            node->child("effect/factory_main")->visible(busy);
            continue;
        }
        const auto get = node->child<Widget>("bt_res");
        const bool worth = held && factory::isWorthEmptying(*held);
        // Only a change between worth and not worth emptying touches the button. A repaint that
        // finds it already bobbing leaves it alone, so the polling does not make the movement jump
        // back to its start.
        if (worth && !get->visible()) {
            get->show();
            get->stop();
            // Always from its rest, wherever an earlier bob was stopped.
            get->pos(slots[slot].collect_rest);
            get->run(act::bob(kBobTime, {0, -kBob}));
        } else if (!worth && get->visible()) {
            get->stop();
            get->pos(slots[slot].collect_rest);
            get->hide();
        }
    }
}

void FactoryMainLayer::initRes() {
    if (!state::factory().has()) return;
    root->child("panel_right")->show();
    for (int k = 1; k <= kResources; ++k) {
        // The stores are counted from 1 and the mines begin one slot later: store 1 shows the
        // building in slot 2.
        const int slot = k + 1;
        const auto entry = root->child(fmt::format("panel_right/img_bg_{}", k));
        const auto icon = entry->child("icon");
        // The icon and its tip are made once, and the icon's child is the sign that it is done. If
        // the table has no row for the mine, the next repaint tries again.
        if (icon->children().empty()) {
            if (const auto resource = resourceOf(slot)) {
                helper::layout::addChildCenter(icon,
                                               helper::component::createItemImg(*resource)->scale(kStoreIconScale));
                // A press tells what the resource is.
                if (const auto item = csv<ItemRow>(*resource)) bubble(entry->child("touch"), oreTip(item));
            }
        }
        const auto* held = building(slot);
        // A dash stands for a slot without a building, to keep it apart from an empty store, which
        // shows 0.
        entry->child<Text>("text")->text(held ? std::to_string(held->res_count()) : "-");
    }
}

// Brings the time-dependent parts up to date at once and then starts the one-second beat anew. The
// glint on a boosted mine is set here and not in `onTimeLast`, so it changes with a repaint while
// the boost's countdown runs every second.
void FactoryMainLayer::upRule() {
    onTimeLast();
    if (!raid->active()) {
        for (int slot = kFirstMineSlot; slot <= kSlots; ++slot) {
            const auto* held = building(slot);
            const bool boosted = held && held->speed_yield_end() > now();
            slotNode(slot)->child("effect/factory_res")->visible(boosted);
        }
    }
    // The running timer is cancelled first, so that repeated repaints keep a single beat instead
    // of adding one each time.
    tick_timer.cancel();
    tick_timer = runtime().scheduler.every(this, 1, [this] { onTimeLast(); });
}

void FactoryMainLayer::onTimeLast() {
    if (raid->active()) return;
    const auto time = now();
    for (int slot = kMainSlot; slot <= kSlots; ++slot) {
        const auto node = slotNode(slot);
        const auto* held = building(slot);
        const auto loading = node->child("loading");
        auto& kept = slots[slot];
        const std::int64_t remaining = held ? held->lv_up_finish() - time : 0;
        // All three must hold. An upgrade that the record still calls running but whose time is
        // over counts as ended here, and leads to the request in the other branch.
        kept.is_up = held && held->is_lv_up_ing() && remaining > 0;
        if (slot != kMainSlot) node->child("light")->visible(!kept.is_up);
        if (kept.is_up) {
            // The bar shows the time left, so it shrinks. An upgrade from 1000 to 1600 has 150 of
            // its 600 seconds left at 1450, which gives 25 percent.
            kept.time_dis = remaining;
            // One side is widened before the subtraction, so the length is worked out in 64 bits.
            kept.time_all = std::int64_t{held->lv_up_finish()} - held->lv_up_start();
            loading->show();
            // An upgrade of no length, as a row may give, shows an empty bar.
            loading->child<Bar>("load")->percent(kept.time_all > 0 ? 100.0 * kept.time_dis / kept.time_all : 0);
            loading->child<Text>("time")->text(helper::time::intToCountDown(kept.time_dis));
            // Cleared while an upgrade runs, so that the end of the next one in this slot is asked
            // about again.
            kept.asked = false;
        } else {
            kept.time_dis = -1;
            kept.time_all = -1;
            loading->hide();
            // Once per upgrade, at the first tick that finds it over, whether or not the tick met its last second.
            if (held && held->is_lv_up_ing() && !kept.asked) {
                kept.asked = true;
                info.send();
            }
        }
        if (slot == kMainSlot) continue;
        // Without a building the boost counts as over, and the label is emptied rather than left
        // at its last value.
        const std::int64_t boost_left = held ? held->speed_yield_end() - time : 0;
        const auto label = node->child<Text>("panel_bt/bt_submit_1/time");
        label->setRich(boost_left > 0 ? "<g>" + helper::time::intToCountDown(boost_left) : "");
    }
}

void FactoryMainLayer::onBtnResGet(int slot) {
    const auto* held = building(slot);
    if (!held) return;
    // The amount is kept now because the answer replaces the building's count before the floating
    // number is made.
    slots[slot].collected_shown = held->res_count();
    collect.send(PROTO<Base_pb::Int32ID>(held->building_id()), slot);
}

void FactoryMainLayer::onGetResInfor(const LogicMsg_pb::FactoryInfo& given, const int& slot) {
    helper::music::playSound("shohuoziyuan");
    // The record comes first, and its change signal repaints the base. The number floated below is
    // the one kept when the button was pressed, not the new count.
    state::factory().setBuildings(given);
    const int amount = slots[slot].collected_shown;
    // Nothing was in the store at the press, so there is no gain to show; the record has been
    // updated all the same.
    if (amount <= 0) return;
    const auto model = root->child<Text>("animation");
    // The hidden text serves as a model and is copied, so several gains can rise at once.
    const auto floating = clone(model);
    floating->text("+" + std::to_string(amount));
    if (const auto resource = resourceOf(slot)) {
        helper::layout::addChildCenter(floating->child("icon"),
                                       helper::component::createItemImg(*resource)->scale(kIconScale));
    }
    const auto node = slotNode(slot);
    const auto box = node->box();
    floating->pos(box.center().x, box.top() + kRise);
    floating->show();
    root->addChild(floating);
    // The number starts 100 units above the slot's top edge, climbs another 100 within a second
    // while it fades, and then removes itself. Without that last step a spent node would stay
    // behind after each collection.
    floating->run(
        act::sequence({act::spawn({act::moveBy(kRiseTime, {0, kRise}), act::fadeOut(kRiseTime)}), act::remove()}));
}

void FactoryMainLayer::onGetSpeedInfor(const LogicMsg_pb::FactoryInfo& given) {
    helper::music::playSound("gem-boost");
    helper::pop::message(LANG("FACTORY_DETAIL_TIME_3"));
    state::factory().setBuildings(given);
}

void FactoryMainLayer::showRaidsLeft() {
    auto& player = state::player();
    const int left = timesLeft(player.flag_factory_battle_times_max(), player.flag_factory_battle_times());
    root->child<Text>("battle_panel/Text_23")->setRich(LANG("FACTORY_BATTLE_TIMES", {{"times", left}}));
}

// Runs on entering and again whenever the line-ups change, since the red point on the protect
// button depends on the defence team.
void FactoryMainLayer::checkRed() {
    state::red().checkRed(root->child("panel_bt_main/bt_protect"),
                          RedTypes::BattleTeam(LogicMsg_pb::BATTLE_LIST_TYPE_ARENA_DEF), {-10, -10});
}

void FactoryMainLayer::startPolling(double period) {
    poll_timer = runtime().scheduler.every(this, period, [this] { poll.send(); });
}

// Each condition is checked before anything is stopped, so a refused press leaves the polling
// running. A main building at level 4 gets the hint, one at level 5 goes on to the check of the
// raids left.
void FactoryMainLayer::onBtnBattle() {
    closeMenus();
    // Before the first record the level is not known, and nothing is sent.
    const auto* main = building(kMainSlot);
    if (!main) return;
    if (main->lv() < kRaidLevel) return helper::pop::message(LANG("FACTORY_OPEN_HINT"));
    auto& player = state::player();
    if (timesLeft(player.flag_factory_battle_times_max(), player.flag_factory_battle_times()) == 0) {
        return helper::pop::message(LANG("FACTORY_BUILD_NAME2"));
    }
    // The base is not polled while another one stands in its slots; `onHomeAgain` starts the timer
    // again.
    poll_timer.cancel();
    raid->search();
}

// The raid view must no longer be active when it calls this, because `repaint` would otherwise
// return without drawing the player's own base.
void FactoryMainLayer::onHomeAgain() {
    repaint();
    startPolling(kPollAfterRaid);
    checkGuide();
}

// Points the guide's mask at the next thing to press, judged from what is on the screen now. It
// therefore has to be called again after a change, as on entering, when an opponent appears and
// when the base returns.
void FactoryMainLayer::checkGuide() {
    auto& guide = state::guide();
    const auto step = guide.checkGuide({kGuideUpgrade, kGuideRaid, kGuideBoxes, kGuideCollect});
    if (!step) return;
    const auto main = slotNode(kMainSlot);
    if (*step == kGuideRaid) {
        // One step covers two presses: first the button that starts the search, then the attack
        // button once an opponent is shown. Only the second is marked as the last.
        const auto target =
            raid->opponentShown() ? root->child("panel_next/bt_battle") : root->child("battle_panel/bt_battle");
        guide.makeMask(*this, target, {.delay = kSpotDelay, .is_last = raid->opponentShown()});
        return;
    }
    if (*step == kGuideUpgrade || *step == kGuideBoxes) {
        // The upgrade and box buttons sit in the main building's menu, so while that is closed the
        // mask leads to the building itself.
        const auto target = !main_menu_opened        ? main->child("bulid")
                            : *step == kGuideUpgrade ? main->child("panel_bt/bt_submit_2")
                                                     : main->child("panel_bt/bt_submit_3");
        guide.makeMask(*this, target, {.delay = kSpotDelay});
        return;
    }
    // Only the collecting step is left here. If no slot is named there is nothing to point at, and
    // the main building is ruled out because its collect button is never set up.
    const auto slot = state::factory().indexGetRes();
    if (slot && *slot > kMainSlot) {
        guide.makeMask(*this, slotNode(*slot)->child("bt_res"), {.delay = kSpotDelay, .is_last = true});
    }
}

}  // namespace korvane
