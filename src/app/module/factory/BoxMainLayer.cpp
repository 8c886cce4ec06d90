/*
 * Draws the production lines of the box screen and the player's four ores, and lets a box be
 * started, watched or opened. Data runs one way: each answer to `info` is written into the
 * session's factory record, whose change signal makes `showRecord` rebuild the list and the ore
 * counts. A one-second `tick` only rewrites the countdowns in between, and asks for the record
 * again when a line's time is over. The line functions take an index and look the line up afresh,
 * so no pointer into the record is held from one call to the next.
 */
#include "app/module/factory/BoxMainLayer.h"

#include <algorithm>

#include "app/config/Lang.h"
#include "app/csv/rows/ItemRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/CommManager.h"
#include "app/global/FactoryManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/AnimationHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/hints/guide/GuideManager.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/text/Time.h"
#include "engine/action/Actions.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;

constexpr double kCloseInset = 5;
constexpr double kOresRight = 15;
constexpr double kOresTop = 70;
constexpr double kBob = 10;
constexpr double kBobTime = 0.5;
constexpr double kSpotDelay = 0.5;
constexpr int kGuideBoxes = 158;
constexpr double kFlicker = 0.15;
// The strip moves 2 units every 0.005 s. From 700 it reaches -270 after 485 steps, and the 486th
// puts it back at 700, so one pass takes about 2.4 s if the scheduler keeps that pace.
constexpr double kConveyorStep = 0.005;
constexpr double kConveyorStride = 2;
constexpr double kConveyorStart = 700;
constexpr double kConveyorEnd = -270;
constexpr auto kIdleBox = "ui/factory/box.png";
// The idle picture is not part of this pair: `decorate` shows it first and then swaps between
// these two.
constexpr std::array kWorkingBox{"ui/asset/factory_box1.png", "ui/asset/factory_box2.png"};

// The order is fixed: entry k - 1 is written to the text under `res_k`, so gold comes first and
// iron last.
std::array<int, 4> stock() {
    const auto& player = state::player();
    return {player.factory_gold(), player.factory_crystal(), player.factory_copper(), player.factory_iron()};
}

// What one line shows, worked out from the record and the server's clock by `stateOf` and never
// stored.
enum class LineState { Locked, Working, Finished, Idle };

// Before the record holds the main building the level counts as 0, so every line that needs level
// 1 or more is locked.
int mainLevel() {
    const auto* main = state::factory().build_infor(factory::kMainSlot);
    return main ? main->lv() : 0;
}

/// The session's lines by index.
std::map<int, const LogicMsg_pb::ProductLine*> linesByIndex() {
    // Sorting by index frees the callers from the order in which the server lists the lines; of
    // two lines with the same index the later one wins. The pointers look into the session's
    // record, so use the map within one call and do not keep it.
    std::map<int, const LogicMsg_pb::ProductLine*> lines;
    for (const auto& line : state::factory().build_line().list()) lines[line.index()] = &line;
    return lines;
}

// The order of the tests matters. A line above the main building's level is locked whatever else
// it says, and a running one is working before it can be finished. With a finish time of 1030, a
// line at server time 1000 has 30 seconds left and is working; at 1030 nothing is left, and it
// counts as finished only if the record says that the box can be collected, otherwise as idle.
LineState stateOf(const LogicMsg_pb::ProductLine& line) {
    if (line.open_lv() > mainLevel()) return LineState::Locked;
    if (line.is_working() != 0 && line.finish_time() - state::comm().serverTime() > 0) return LineState::Working;
    if (line.can_collect() != 0) return LineState::Finished;
    return LineState::Idle;
}

}  // namespace

// The answer to `info` is only stored here; the drawing follows from the record's change signal,
// so this screen's own requests and the pop-ups' answers take the same path.
BoxMainLayer::BoxMainLayer()
    : info(this, GET_FACTORY_INFO, [](const LogicMsg_pb::FactoryInfo& given) { state::factory().setData(given); }),
      open(this, FACTORY_BOX_OPEN, &BoxMainLayer::onOpened) {
    name("BoxMainLayer");
    root = Layouts::loadJson(*this, "BoxScene.csb");
    // The way back and the ores stand at the screen's corners, however wide it is; the ores keep below the title.
    helper::layout::align(root->child("panel_main/bt_close"), "lt", {kCloseInset, kCloseInset});
    helper::layout::align(root->child("panel_main/panel_right"), "rt", {kOresRight, kOresTop});
    root->child<Widget>("panel_main/bt_close")->onTouch(ClickServices::tintClickHandler(this, [] {
        Router::enterScene(FactoryArgs{}, {Transition::Kind::CrossFade});
    }));
    const auto model = root->child("panel_main/panel_item");
    // The ore strip is placed and moved beyond the belt's ends, so the belt has to cut it off.
    // This is set on the model before it is handed to the list, whose items are copies of it.
    model->child("panel_content/panel_zhe")->clips(true);
    list = root->child<ListView>("panel_main/list");
    list->itemModel(model);
}

void BoxMainLayer::onEnter() {
    Layer::onEnter();
    // The make pop-up and the line's detail start, finish or give up a box, and their answers go into the record too.
    follow(state::factory().changed, this, &BoxMainLayer::showRecord);
    // The ores are the player's own record, which a make's payment or any push of the player changes.
    follow(state::player().changed, this, &BoxMainLayer::showOres);
    // The ores can be drawn at once from the player's record, while the lines are drawn by
    // `showRecord` when the record changes, which the answer to the request below brings about.
    showOres();
    timer = runtime().scheduler.every(this, 1, [this] { tick(); });
    info.send();
}

void BoxMainLayer::showRecord() {
    drawLines();
    showOres();
}

void BoxMainLayer::showOres() {
    const auto held = stock();
    for (int k = 1; k <= 4; ++k) {
        root->child<Text>(fmt::format("panel_main/panel_right/res_{}/text_{}", k, k))
            ->text(std::to_string(held[k - 1]));
    }
}

// Throws the whole list away and builds it again, so nothing may be kept on an item between two
// changes of the record. What has to outlast a redraw, such as `asked`, belongs to the layer.
void BoxMainLayer::drawLines() {
    list->removeAllItems();
    const auto lines = linesByIndex();
    // A copy of the line panel for each line from the first, up to the first index that the server did not send.
    for (int index = 1; lines.contains(index); ++index) {
        const auto item = list->pushItem();
        // `tick` finds the items by these names, so the pattern here and the paths there must stay
        // the same.
        item->name(fmt::format("item{}", index));
        const auto& line = *lines.at(index);
        const auto state = stateOf(line);
        const auto content = item->child<Widget>("panel_content");
        content->child<Text>("panel_left/line")->text(LANG("FACTORY_BOX_LINE", {{"index", index}}));
        content->child("panel_1")->visible(state == LineState::Working);
        // A finished line keeps the idle panel too, with the open picture and the collect button
        // added; this is why `onMake` has to deal with a line that still holds a box.
        content->child("panel_2")->visible(state == LineState::Idle || state == LineState::Finished);
        content->child("panel_3")->visible(state == LineState::Locked);
        content->child("img_open")->visible(state == LineState::Finished);
        content->child("box")->visible(state != LineState::Finished);
        content->child<Text>("panel_3/Text_49")->text(LANG("BATTLE_LV_NEED_2", {{"level", line.open_lv()}}));
        const auto get = content->child<Widget>("get");
        get->stop();
        get->visible(state == LineState::Finished);
        if (state == LineState::Finished) {
            get->run(act::bob(kBobTime, {0, -kBob}));
        }
        // Only the index is captured, since the line itself may be replaced with the next record.
        // The pressed button goes along with the request.
        get->onTouch(ClickServices::commClickHandler(
            this, [this, index](Ref<Widget> button) { open.send(PROTO<Base_pb::Int32ID>(index), {}, button); }));
        content->child<Widget>("panel_2/bt_open")->onTouch(ClickServices::commClickHandler(this, [this, index] {
            onMake(index);
        }));
        content->onTouch(ClickServices::tintClickHandler(this, [this, index] { onLine(index); }));
        decorate(*content, state == LineState::Working);
        // The first countdown is written here, so that a new row does not wait up to a second for
        // the next `tick`.
        if (state == LineState::Working) {
            const auto left = line.finish_time() - state::comm().serverTime();
            content->child<Text>("panel_1/time")
                ->setRich(LANG("BOX_MAKE_TIME", {{"time", helper::time::intToCountDown(left)}}));
        }
    }
    auto& guide = state::guide();
    if (guide.checkGuide(kGuideBoxes) == kGuideBoxes && lines.contains(1)) {
        guide.makeMask(*this, list->child("item1/panel_content/panel_2/bt_open"), {.delay = kSpotDelay});
    }
}

// Everything is put back to the idle look first: the flicker is stopped, and the flames and the
// strip are removed. A working line is then built up from there, so a repeated call does not pile
// up a second fire or strip.
void BoxMainLayer::decorate(Widget& content, bool working) {
    const auto box = content.child<Image>("box");
    box->stop();
    box->texture(kIdleBox);
    content.child("lid")->visible(working);
    const auto fire = content.child("fire");
    fire->visible(working);
    fire->removeAllChildren();
    const auto belt = content.child("panel_zhe");
    belt->removeAllChildren();
    if (!working) return;
    helper::layout::addChildCenter(fire, helper::animation::createByName("factory_fire"));
    // The box flickers between its two pictures under the lid.
    auto picture = std::make_shared<std::size_t>(0);
    box->run(act::forever(act::sequence({act::delay(kFlicker), act::call([box, picture] {
                                             *picture = (*picture + 1) % kWorkingBox.size();
                                             box->texture(kWorkingBox[*picture]);
                                         })})));
    // A strip of ores runs through the belt like a conveyor, and starts again once it has passed.
    const auto strip = clone(root->child<Widget>("panel_main/panel_res"));
    strip->show();
    strip->pos(kConveyorStart, belt->size().height / 2);
    belt->addChild(strip);
    runtime().scheduler.every(strip, kConveyorStep, [strip = Ref<Widget>(strip)] {
        const double x = strip->pos().x - kConveyorStride;
        strip->pos(x < kConveyorEnd ? kConveyorStart : x, strip->pos().y);
    });
}

// Rewrites the countdowns without rebuilding the list, and notices when a line runs out. With a
// finish time of 1030, the tick at 1029 shows one second left, and the first tick at 1030 or later
// sends one request. Later ticks stay quiet until the line has time left again, which clears its
// mark.
void BoxMainLayer::tick() {
    const auto now = state::comm().serverTime();
    for (const auto& [index, held] : linesByIndex()) {
        const auto& line = *held;
        // A line behind a gap in the indices has no row, because `drawLines` stops at the gap;
        // such a line is passed over here.
        if (line.is_working() == 0 || !list->child("item" + std::to_string(index))) continue;
        const auto left = line.finish_time() - now;
        if (left > 0) {
            asked[index] = false;
            list->child<Text>(fmt::format("item{}/panel_content/panel_1/time", index))
                ->setRich(LANG("BOX_MAKE_TIME", {{"time", helper::time::intToCountDown(left)}}));
        } else if (!asked[index]) {
            // Once a line, at the first tick that finds its time over, even when the clock skipped its last second.
            asked[index] = true;
            info.send();
        }
    }
}

// A press anywhere on a line's panel comes here, but only a line still at work has a detail to
// open; on the others the press does nothing.
void BoxMainLayer::onLine(int index) {
    const auto lines = linesByIndex();
    if (!lines.contains(index) || stateOf(*lines.at(index)) != LineState::Working) return;
    Router::openPopup(FactoryUpgradeArgs{.slot = 1, .mode = FactoryUpgradeArgs::Mode::Box, .line_index = index});
}

void BoxMainLayer::onMake(int index) {
    const auto lines = linesByIndex();
    if (!lines.contains(index)) return;
    // The line cannot take a new box while it holds a finished one, so the player is told to
    // collect that first.
    if (lines.at(index)->can_collect() != 0) return helper::pop::message(LANG("BOX_GET_TITLE"));
    Router::openPopup(BoxMakeArgs{.line_index = index});
}

// An answer without rewards opens no pop-up, but the record is asked for in either case.
void BoxMainLayer::onOpened(const ConfigMsg_pb::MissionRewardList& contents) {
    if (contents.list_size() > 0) Router::openPopup(BoxOpenArgs{.contents = contents});
    // The line is free again: ask for it rather than keep it shown as finished.
    info.send();
}

}  // namespace korvane
