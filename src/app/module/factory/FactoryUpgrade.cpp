/*
 * Runs two pop-ups over the session's factory record: one shows a building's details, its upgrade
 * or a box line's progress, the other offers a mine's boost. The mode given at construction
 * decides which texts and button bars appear. An upgrade waits for the server's time before it
 * shows a bar, then counts the seconds down by itself; a box line takes its time from the record
 * and starts its count again whenever the record changes. Answers are written into the shared
 * record, whose change signal repaints whatever follows it.
 */
#include "app/module/factory/FactoryUpgrade.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "app/comm/SpeedUps.h"
#include "app/config/Constants.h"
#include "app/config/Lang.h"
#include "app/csv/rows/BoxRow.h"
#include "app/csv/rows/BuildingRow.h"
#include "app/csv/rows/ItemRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/CommManager.h"
#include "app/global/FactoryManager.h"
#include "app/helper/links/SportArgs.h"
#include "app/helper/ui/AnimationHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/ParticleHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/hints/guide/GuideManager.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/system/Hear.h"
#include "app/text/Time.h"
#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/widget/Bar.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;

constexpr int kMaskOpacity = 200;
constexpr int kMainBuilding = 1010;
// A double, so that the day's output is worked out in fractions rather than whole numbers.
constexpr double kDay = 24 * 60 * 60;
// Coin amounts are divided by this before they are shown: 25000 in store reads as 2.5 followed by
// the unit's text.
constexpr double kCoinUnit = 10000;
/// The building's picture fills most of its frame.
constexpr double kMainScale = 0.7;
constexpr double kMineScale = 0.93;
constexpr int kGuideUpgrade = 124;
constexpr double kSpotDelay = 0.3;
constexpr double kSuccessDelay = 0.5;
/// The tags of the three upgrade buttons: a timed upgrade, an upgrade at once, and finishing a running one.
constexpr int kTagUpgrade = 1;
constexpr int kTagAtOnce = 2;
constexpr int kTagFinish = 3;
/// The box view's time stands below the middle of the dialog.
constexpr Vec2 kBoxTipPlace{0, -95};
/// The box's gears and flames stand beside it, above the buttons.
constexpr double kDecorationLift = 215;

std::string buildingName(int slot) {
    return LANG(fmt::format("FACTORY_BUILD_NAME_{}", slot));
}

std::string oneDecimal(double value) {
    return fmt::format("{:.1f}", value);
}

/// Whole numbers as they are, parts of a unit with one decimal.
std::string amount(double value) {
    // 20000 coins come in as 2 and read "2", while 20400 come in as 2.04 and read "2.0", so a
    // trailing zero marks a rounded figure.
    return value == std::floor(value) ? fmt::format("{}", static_cast<std::int64_t>(value)) : oneDecimal(value);
}

}  // namespace

// The handlers for all three button bars are set here whatever the mode, and the mode only decides
// which bar is shown later. The server-time request has an empty handler because its answer is
// taken by the listener set in onEnter().
FactoryUpgrade::FactoryUpgrade(FactoryUpgradeArgs given)
    : PopupLayer({.opacity = kMaskOpacity, .closable = true}),
      args(std::move(given)),
      clock(this, GET_SERVER_TIME, [](const Base_pb::Int32IDValue&) {}),
      up(this, FACTORY_BUILDING_UP, &FactoryUpgrade::upgrade_callback),
      cancel(this, FACTORY_BUILDING_UP_QUIT,
             [](const LogicMsg_pb::FactoryInfo& info) { state::factory().setData(info); }),
      record(this, GET_FACTORY_INFO, [](const LogicMsg_pb::FactoryInfo& info) { state::factory().setData(info); }),
      box_speed(this, FACTORY_MAKE_BOX_SPEED, &FactoryUpgrade::onBoxAnswer),
      box_quit(this, FACTORY_MAKE_BOX_QUIT, &FactoryUpgrade::onBoxAnswer) {
    name("FactoryUpgrade");
    root = Layouts::loadJson(*this, "FactoryUpgrade.csb");
    const auto close = ClickServices::commCloseHandler(this);
    root->child<Widget>("bg/bt_close")->onTouch(close);
    root->child<Widget>("bg/bt_sure")->onTouch(close);
    root->child<Widget>("bg/bt_rule")->onTouch(ClickServices::commClickHandler(this, [] {
        Router::openPopup(SportRuleArgs{.text = LANG("FACTORY_RULE_CONTENT")});
    }));
    const auto button = [this](std::string_view path, std::function<void(Ref<Widget>)> action) {
        root->child<Widget>(fmt::format("bg/{}", path))
            ->onTouch(ClickServices::commClickHandler(this, std::move(action)));
    };
    button("panel_buttom/bt_2", [this](Ref<Widget>) { upgrade(kTagUpgrade); });
    button("panel_buttom/bt_1", [this](Ref<Widget>) { upgrade(kTagAtOnce); });
    button("panel_buttom/bt_3", [this](Ref<Widget>) { removeFromParent(); });
    button("panel_buttom_speed/bt_1", [this](Ref<Widget>) { upgrade(kTagFinish); });
    button("panel_buttom_speed/bt_2", [this](Ref<Widget>) { upgradeCancel(); });
    button("panel_buttom_speed/bt_3", [this](Ref<Widget>) { removeFromParent(); });
    button("panel_buttom_box/bt_1",
           [this](Ref<Widget> pressed) { box_speed.send(PROTO<Base_pb::Int32ID>(args.line_index), {}, pressed); });
    // Giving up a line asks first. The countdown can remove this pop-up while the question is
    // still open, and the handler uses the pop-up, hence its binding through owned().
    button("panel_buttom_box/bt_2", [this](Ref<Widget>) {
        helper::pop::alert(LANG("FACTORY_DETAIL_TIME_4"),
                           {.handler = owned(this, [this] { box_quit.send(PROTO<Base_pb::Int32ID>(args.line_index)); }),
                            .title = LANG("LEAGUE_SURE")},
                           {.handler = {}, .title = LANG("LEAGUE_CANCEL")});
    });
    button("panel_buttom_box/bt_3", [this](Ref<Widget>) { removeFromParent(); });
    // All bars start hidden. initBox() shows the box's bar, and initUpGrade() shows one of the
    // other two once the server's time is known, so the detail mode never shows a bar.
    for (const auto* bar : {"panel_buttom", "panel_buttom_speed", "panel_buttom_box"})
        root->child(fmt::format("bg/{}", bar))->hide();
    if (isBox()) {
        // This comes before showLine() because it writes placeholders such as 0% and 00:00, which
        // would otherwise wipe out the line's real figures.
        initBox();
        // The record that the box screen beneath holds, until the fresh one comes.
        showLine();
        follow(state::factory().changed, this, &FactoryUpgrade::showLine);
    } else {
        initTexts();
        follow(state::factory().changed, this, &FactoryUpgrade::showBuilding);
    }
}

void FactoryUpgrade::onEnter() {
    PopupLayer::onEnter();
    if (isBox()) {
        // The answer goes into the session's record, and the change signal followed since the
        // constructor brings it to showLine().
        record.send();
        return;
    }
    // Details need no clock: without it, timed stays false and neither upgrade bar is ever shown.
    if (args.mode == FactoryUpgradeArgs::Mode::Detail) return;
    if (isMain()) {
        auto& guide = state::guide();
        if (guide.checkGuide({kGuideUpgrade}) == kGuideUpgrade) {
            guide.makeMask(*this, root->child("bg/panel_buttom/bt_2"), {.delay = kSpotDelay, .is_last = true});
        }
    }
    // Both bars wait for the server's clock: this pop-up's question, or the session's own, whichever answers first.
    hear<Base_pb::Int32IDValue>(GET_SERVER_TIME, this,
                                [this](const Base_pb::Int32IDValue& time) { onServerTime(time.value()); });
    // Sent only after the listener above is in place, so that the answer finds it there.
    clock.send(PROTO<Base_pb::Int32ID>(static_cast<int>(runtime().clock.wallSeconds())));
}

// The reference may lead into the session's record, which answers replace or change, so the
// methods here ask for the building anew on each call instead of keeping it.
const LogicMsg_pb::BuildingInfo& FactoryUpgrade::building() const {
    const auto* held = state::factory().build_infor(args.slot);
    return held ? *held : LogicMsg_pb::BuildingInfo::default_instance();
}

void FactoryUpgrade::showBuilding() {
    initTexts();
    // Before the server's time is known there is no bar to correct, and without time left the
    // ready bar is already up. Otherwise the record now says that the upgrade has stopped, and
    // passing 0 cancels the countdown and brings the ready bar back.
    if (timed && remaining > 0 && !building().is_lv_up_ing()) initUpGrade(0);
}

void FactoryUpgrade::initTexts() {
    const auto& building = this->building();
    const bool detail = args.mode == FactoryUpgradeArgs::Mode::Detail;
    const auto row = csv<BuildingRow>(building.building_id(), building.lv());
    // At the top level, and past every row, the current row stands for the next.
    auto next = building.lv() < std::numeric_limits<int>::max()
                    ? csv<BuildingRow>(building.building_id(), nextKey(building.lv()))
                    : BuildingRow{};
    // From here on, next is set whenever row is, so the upgrade texts below can read both after
    // checking row alone. At the top level they show the same figure on both sides.
    if (!next) next = row;
    const auto name = buildingName(args.slot);
    root->child<Text>("bg/title_img/text")
        ->setRich(fmt::format("<w>{} {}", name, LANG(detail ? "FACTORY_BUILD_NAME_1_1" : "FACTORY_BUILD_NAME_1_2")));
    root->child<Text>("bg/title")->setRich(fmt::format("<w>{} <g>Lv.{}", name, building.lv()));
    const auto picture = root->child<Image>("bg/img_bg/img");
    // Slots count from 1 and the pictures from 0, so slot 1 uses icon_0.
    picture->texture(fmt::format("icon/factory/icon_{}.png", args.slot - 1));
    picture->scale(isMain() ? kMainScale : kMineScale);
    root->child("bg/panel_box")->hide();
    const auto first = root->child<Text>("bg/panel_1/title_1");
    const auto second = root->child<Text>("bg/panel_2/title_1");
    root->child("bg/panel_2")->visible(building.building_id() != kMainBuilding);
    auto tip = LANG("FACTORY_DETAIL_TITLE_TIP");
    if (isMain()) {
        first->setRich(LANG("FACTORY_DETAIL_TITLE_2"));
        second->setRich("");
        if (!detail && row) tip = LANG("FACTORY_UP_TITLE", {{"num", row->cost_money()}});
    } else if (detail) {
        const bool coins = building.building_id() == factory::kFirstMineId;
        // The product is read from the mine's first-level row whatever its present level. If that
        // row or the item is lacking, the building's own name stands in for the resource.
        const auto product = csv<BuildingRow>(building.building_id(), 1);
        const auto item = product ? csv<ItemRow>(product->res_id()) : ItemRow{};
        const auto resource = item ? item->name() : name;
        const auto unit = LANG(coins ? "FACTORY_BUILD_RESBUILD_3" : "FACTORY_BUILD_RESBUILD_2");
        // The boost is a percentage: with a yield of 50 and an interval of 600 seconds, the day's
        // output below is 86400 * 1.5 / 600 = 216.0.
        const double boost = building.speed_yield() / 100.0;
        // A row of no interval makes nothing: the day's output shows 0 rather than a division by it.
        const double daily = row && row->sec() > 0 ? kDay * (1 + boost) / row->sec() : 0;
        first->setRich(
            fmt::format("<o>{}:<g> {}{}/{}", resource, oneDecimal(daily), unit, LANG("FACTORY_BUILD_RESBUILD_4")));
        // Stock and capacity share one divisor so that they stay comparable: 25000 of 50000 coins
        // read as 2.5 and 5, while other resources keep their plain counts.
        const double divisor = coins ? kCoinUnit : 1;
        const double stored = building.res_count() / divisor;
        const double capacity = (row ? row->max_capacity() : 0) / divisor;
        second->setRich(fmt::format("<o>{} {}<g> {}{}/{}{}", resource, LANG("FACTORY_DETAIL_TITLE_6"), amount(stored),
                                    unit, amount(capacity), unit));
    } else if (row) {
        first->setRich(fmt::format("{}<y>{} <*10> <g>{}", LANG("FACTORY_DETAIL_TITLE_5"), row->sec(), next->sec()));
        second->setRich(fmt::format("{}<y>{} <*10> <g>{}", LANG("FACTORY_DETAIL_TITLE_6"), row->max_capacity(),
                                    next->max_capacity()));
        // The level is widened to 64 bits before 1 is added, so even the largest int cannot
        // overflow.
        tip = LANG("FACTORY_UP_TITLE", {{"num", row->cost_money()}}) +
              LANG("FACTORY_UP_TITLE_2", {{"level", std::int64_t{building.lv()} + 1}});
    }
    root->child<Text>("bg/text_tips")->setRich(tip);
    root->child("bg/bt_sure")->visible(detail);
}

void FactoryUpgrade::onServerTime(std::int64_t server_now) {
    // The session's own question and this pop-up's may both be answered. Only the first answer
    // counts, since a later one would start the countdown over.
    if (timed) return;
    timed = true;
    // With a finish at 1000 and the server at 940, 60 seconds are left. A finish that has already
    // passed gives zero or less, which means ready to upgrade.
    initUpGrade(building().lv_up_finish() - server_now);
}

// Chooses between the two bars by the sign of the time left. It runs on the first server time and
// again with 0 after an upgrade has been given up, so it first stops any countdown that an earlier
// call started.
void FactoryUpgrade::initUpGrade(std::int64_t left) {
    remaining = left;
    timer.cancel();
    const auto& building = this->building();
    const auto row = csv<BuildingRow>(building.building_id(), building.lv());
    const int rate = row ? row->point_speed_lvup() : 0;
    const bool upgrading = remaining > 0;
    root->child<Text>("bg/title_img/text")
        ->setRich(fmt::format("<w>{} {}", buildingName(args.slot),
                              LANG(upgrading ? "FACTORY_BUILD_NAME_1_3" : "FACTORY_BUILD_NAME_1_2")));
    const auto ready = root->child("bg/panel_buttom");
    const auto speed = root->child("bg/panel_buttom_speed");
    ready->visible(!upgrading);
    speed->visible(upgrading);
    if (!upgrading) {
        // While nothing runs, the price covers the level's whole building time, as upgrading at
        // once skips all of it. During an upgrade, the price below covers only the seconds left.
        const int seconds = row ? row->cost_time() : 0;
        ready->child<Text>("text_time")
            ->setRich(LANG("FACTORY_UP_TIME", {{"time", helper::time::intToCountDown(seconds)}}));
        ready->child<Text>("text_price")->setRich(fmt::format("<*1><y>{}", SpeedUps::factoryDiamonds(seconds, rate)));
        return;
    }
    speed->child<Text>("text_time")
        ->setRich(LANG("FACTORY_UP_LEFT", {{"time", helper::time::intToCountDown(remaining)}}));
    speed->child<Text>("text_price")->setRich(fmt::format("<*1><y>{}", SpeedUps::factoryDiamonds(remaining, rate)));
    timer = runtime().scheduler.every(this, 1, [this] { onUpgradeTick(); });
}

// The check for zero comes before the painting and the decrement after it. With 2 left, one tick
// paints 2, the next paints 1, and the third closes the pop-up, so a time of zero is never
// painted.
void FactoryUpgrade::onUpgradeTick() {
    if (remaining <= 0) {
        timer.cancel();
        return removeFromParent();
    }
    // The building and its row are looked up on each tick, so the price uses the level now in the
    // record. When the record shows no upgrade, the texts stay as they are but the count goes on.
    if (const auto& building = this->building(); building.is_lv_up_ing()) {
        const auto row = csv<BuildingRow>(building.building_id(), building.lv());
        const auto speed = root->child("bg/panel_buttom_speed");
        speed->child<Text>("text_time")
            ->setRich(LANG("FACTORY_UP_LEFT", {{"time", helper::time::intToCountDown(remaining)}}));
        speed->child<Text>("text_price")
            ->setRich(
                fmt::format("<*1><y>{}", SpeedUps::factoryDiamonds(remaining, row ? row->point_speed_lvup() : 0)));
    }
    --remaining;
}

// The server is told only 0 for a timed upgrade or 1 for an immediate one, so upgrading at once
// and finishing a running upgrade send the same value. The tag travels with the request so that
// the callback can tell which button was pressed.
void FactoryUpgrade::upgrade(int tag) {
    const int value = tag == kTagUpgrade ? 0 : 1;
    up.send(PROTO<Base_pb::Int32IDValue>(building().building_id(), value), tag);
}

void FactoryUpgrade::upgrade_callback(const LogicMsg_pb::FactoryInfo& info, const int& tag) {
    state::factory().setData(info);
    // A timed upgrade has only begun at this point, so it gets no success word. The delayed call
    // belongs to the parent because this pop-up is removed just below.
    if (tag == kTagAtOnce || tag == kTagFinish) {
        // The word plays over the base once this pop-up has gone.
        runtime().scheduler.after(Owner(parent()), kSuccessDelay, [] { helper::pop::success(SuccesWord::LEVEL_UP_2); });
    }
    removeFromParent();
}

void FactoryUpgrade::upgradeCancel() {
    // The pop-up stays open after this. The answer updates the record, and showBuilding() then
    // returns to the ready bar.
    cancel.send(PROTO<Base_pb::Int32ID>(building().building_id()));
}

// Turns the shared dialog into the box view by hiding the building's parts. The values written
// here are placeholders, and they remain if the record does not hold the line.
void FactoryUpgrade::initBox() {
    for (const auto* part : {"bg/panel_1", "bg/panel_2", "bg/img_tips", "bg/title", "bg/img_bg", "bg/bt_sure"}) {
        root->child(part)->hide();
    }
    root->child("bg/panel_box")->show();
    root->child("bg/panel_buttom_box")->show();
    root->child<Text>("bg/title_img/text")->setRich("<w>" + LANG("FACTORY_BUILD_NAME_1_4"));
    const auto tips = root->child<Text>("bg/text_tips");
    tips->setRich(LANG("BOX_LAST_TIME", {{"time", "00:00"}}));
    // It stands on its middle, as a label of its own width would.
    tips->anchor({0.5, 0.5});
    tips->align(Align::Center);
    tips->pos(root->child("bg")->size().center() + kBoxTipPlace);
    root->child<Bar>("bg/panel_box/load")->percent(0);
    root->child<Text>("bg/panel_box/percent")->text("0%");
    root->child<Text>("bg/panel_buttom_box/text_price")->setRich("<*1><y>0");
    decorateBox();
}

void FactoryUpgrade::decorateBox() {
    const auto box = root->child("bg/panel_box/box");
    // The glow is a second, additively blended picture of the box. It hangs from the box's parent
    // rather than from the box, so it does not turn when the box shakes.
    const auto light = clone(box);
    light->name("box_light");
    light->opacity(0);
    light->additive(true);
    light->pos(box->pos());
    box->parent()->addChild(light);
    light->run(act::forever(act::sequence({
        act::spawn({act::scaleTo(0.25, 1.2), act::fadeTo(0.25, 80)}),
        act::scaleTo(0.25, 1),
        act::fadeIn(0.25),
        act::delay(0.6),
        act::delay(0.5),
        act::fadeOut(0.5),
        act::delay(0.5),
    })));
    const auto shake = act::sequence(
        {act::rotateTo(0.05, 5), act::rotateTo(0.05, 0), act::rotateTo(0.05, -5), act::rotateTo(0.05, 0)});
    // One round takes 0.75 + 3 * 0.2 + 1.5 = 2.85 seconds, the same as the glow's steps added
    // together. The shake falls in the 0.6 seconds during which the glow is fully lit, so a change
    // to either sequence needs a matching one in the other.
    box->run(act::forever(act::sequence({act::delay(0.75), act::repeat(shake, 3), act::delay(1.5)})));
    // The particles are a child of the box and so shake along with it.
    helper::layout::addChildCenter(box, helper::particle::create("particle/ui/lottery_point_box_light"));
    const auto bg = root->child("bg");
    struct Flame {
        const char* name;
        Vec2 place;
        double scale;
        bool mirrored;
        bool upside_down;
        /// The node's own name, and the gear that a flame burns on.
        const char* called;
        const char* gear;
    };
    // Gears and flames at both sides of the box, mirrored on the right, each flame on its gear.
    for (const auto& flame : {Flame{"factory_chi", {55, 55}, 2, false, false, "gear_left", nullptr},
                              Flame{"factory_chi", {557, 55}, 2, true, false, "gear_right", nullptr},
                              Flame{"gun_store_fire_2", {95, 60}, 1, false, true, "flame_left", "gear_left"},
                              Flame{"gun_store_fire_2", {515, 60}, 1, true, true, "flame_right", "gear_right"}}) {
        // The gears come before the flames in the list, so the gear that a flame names is already
        // in place when the flame is added.
        const auto sprite = helper::animation::createByName(flame.name);
        sprite->name(flame.called);
        // The lift applies to every piece: the left gear's place of (55, 55) becomes (55, 270).
        sprite->pos(flame.place + Vec2{0, kDecorationLift}).scale(flame.scale);
        sprite->flipX(flame.mirrored).flipY(flame.upside_down);
        if (flame.gear) {
            sprite->state<engine::DeliberateOverlap>() = {.over = flame.gear,
                                                          .reason = "the flame burns on the gear beside the box"};
        }
        bg->addChild(sprite);
    }
}

void FactoryUpgrade::showLine() {
    const auto& lines = state::factory().build_line().list();
    // The line is found by its index field, not by its position in the list.
    const auto found = std::ranges::find(lines, args.line_index, &LogicMsg_pb::ProductLine::index);
    // A line that the record does not hold fills nothing in and starts no clock.
    if (found == lines.end()) return;
    const auto* line = &*found;
    remaining = line->finish_time() - state::comm().serverTime();
    // Widened before the subtraction, so that the difference of the two times is taken in 64 bits.
    box_total = std::int64_t{line->finish_time()} - line->start_time();
    const auto row = csv<BoxRow>(line->target_item());
    box_rate = row ? row->point_speed() : 0;
    // A line that has already run out is not painted. The clock below starts all the same, and its
    // first tick gives the message and closes the pop-up.
    if (remaining > 0 && line->is_working() != 0) paintBox();
    // Each change of the record leads here again. The old countdown has to stop first, or two of
    // them would both take seconds off remaining.
    timer.cancel();
    timer = runtime().scheduler.every(this, 1, [this] { onBoxTick(); });
}

void FactoryUpgrade::onBoxAnswer(const LogicMsg_pb::FactoryInfo& info) {
    state::factory().setData(info);
    removeFromParent();
}

void FactoryUpgrade::paintBox() {
    // A line of no making time is all done.
    const double done = box_total > 0 ? std::ceil(100 - 100.0 * remaining / box_total) : 100;
    // The share is rounded up: with 600 seconds in all, 450 left gives 25%, and 1 left gives
    // 99.83, shown as 100%. The clamp covers a time left that exceeds the total: 700 of 600 would
    // give -16 and shows 0%.
    const double percent = std::clamp(done, 0.0, 100.0);
    root->child<Text>("bg/text_tips")
        ->setRich(LANG("BOX_LAST_TIME", {{"time", helper::time::intToCountDown(remaining)}}));
    root->child<Bar>("bg/panel_box/load")->percent(percent);
    root->child<Text>("bg/panel_box/percent")->text(fmt::format("{}%", static_cast<int>(percent)));
    root->child<Text>("bg/panel_buttom_box/text_price")
        ->setRich(fmt::format("<*1><y>{}", SpeedUps::factoryDiamonds(remaining, box_rate)));
}

// Counts like the building's tick, with the check first and the decrement last, but says that the
// box is done before it closes. It does not write to the record.
void FactoryUpgrade::onBoxTick() {
    if (remaining <= 0) {
        timer.cancel();
        helper::pop::message(LANG("BOX_LAST_WAN"));
        return removeFromParent();
    }
    paintBox();
    --remaining;
}

// Sends nothing itself: agreeing calls the opener's on_sure, if one was given, and then closes,
// while cancelling only closes. The offer is painted once here and again on each change of the
// record.
FactorySpeed::FactorySpeed(FactorySpeedArgs given)
    : PopupLayer({.opacity = kMaskOpacity, .closable = true}), args(std::move(given)) {
    name("FactorySpeed");
    root = Layouts::loadJson(*this, "FactorySpeed.csb");
    showOffer();
    follow(state::factory().changed, this, &FactorySpeed::showOffer);
    root->child<Widget>("bg/bt_sure")->onTouch(ClickServices::commClickHandler(this, [this] {
        if (args.on_sure) args.on_sure();
        removeFromParent();
    }));
    root->child<Widget>("bg/bt_cancel")->onTouch(ClickServices::commCloseHandler(this));
}

void FactorySpeed::showOffer() {
    const auto* mine = state::factory().build_infor(args.slot);
    // If the record lacks the mine, or its level has no row, the empty row makes both the percent
    // and the price read 0.
    const auto row = mine ? csv<BuildingRow>(mine->building_id(), mine->lv()) : BuildingRow{};
    root->child<Text>("bg/Text_2")
        ->setRich(LANG("FACTORY_SPEED_TITLE",
                       {{"value", row ? row->point_speed_yield() : 0}, {"name", buildingName(args.slot)}}));
    root->child<Text>("bg/price")->setRich(LANG("FACTORY_SPEED_COST", {{"num", row ? row->point_speed_cost() : 0}}));
}

}  // namespace korvane
