#include "app/module/factory/BoxScene.h"

#include <algorithm>
#include <charconv>

#include "app/config/Lang.h"
#include "app/csv/rows/ItemRow.h"
#include "app/global/CommManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/text/Time.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/system/Click.h"
#include "app/system/Hear.h"
#include "app/system/Layouts.h"
#include "app/system/Router.h"
#include "app/system/guide/GuideManager.h"
#include "engine/action/Actions.h"
#include "engine/widget/Text.h"
#include "engine/widget/TextField.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;

constexpr int kBackdropZ = -10;
constexpr int kLines = 4;
constexpr int kLeast = 100;
constexpr int kMost = 9999;
constexpr int kMaskOpacity = 200;
constexpr double kReadPeriod = 0.1;
constexpr double kBob = 10;
constexpr double kBobTime = 0.5;
constexpr double kSpotDelay = 0.5;
constexpr int kGuideBoxes = 158;
constexpr std::array kOres{21, 22, 23, 24};

std::array<int, 4> stock() {
    const auto& player = state::player();
    return {player.factory_gold(), player.factory_crystal(), player.factory_copper(), player.factory_iron()};
}

enum class LineState { Locked, Working, Finished, Idle };

LineState stateOf(const LogicMsg_pb::ProductLine& line, int main_level) {
    if (line.open_lv() > main_level) return LineState::Locked;
    if (line.is_working() != 0 && line.finish_time() - state::comm().server_time > 0) return LineState::Working;
    if (line.can_collect() != 0) return LineState::Finished;
    return LineState::Idle;
}

}  // namespace

BoxScene::BoxScene(BoxArgs)
    : info(this, GET_FACTORY_INFO, &BoxScene::onFactoryInfo),
      make(this, FACTORY_MAKE_BOX, &BoxScene::onLinesChanged),
      open(this, FACTORY_BOX_OPEN, &BoxScene::onOpened) {
    name("BoxScene");
    root = Layouts::loadJson(*this, "BoxScene.csb");
    root->child<Widget>("panel_main/bt_close")->onTouch(ClickServices::tintClickHandler(this, [] {
        Router::enterScene(FactoryArgs{}, {Transition::Kind::CrossFade});
    }));
    for (int index = 1; index <= kLines; ++index) root->child(fmt::format("panel_main/item{}", index))->hide();
}

void BoxScene::onEnter() {
    Layer::onEnter();
    // The line's detail finishes or gives up a box; the lines are redrawn from its answers.
    for (const int cmd : {FACTORY_MAKE_BOX_SPEED, FACTORY_MAKE_BOX_QUIT}) {
        hear<LogicMsg_pb::FactoryInfo>(cmd, this, &BoxScene::onLinesChanged);
    }
    helper::logic::addMapSprite(this, "factory_bg.jpg")->zOrder(kBackdropZ);
    showOres();
    timer = runtime().scheduler.every(this, 1, [this] { tick(); });
    info.send();
}

void BoxScene::onFactoryInfo(const LogicMsg_pb::FactoryInfo& given) {
    main_level = given.main_building().lv();
    onLinesChanged(given);
}

void BoxScene::onLinesChanged(const LogicMsg_pb::FactoryInfo& given) {
    lines.clear();
    for (const auto& line : given.lines().list()) lines[line.index()] = line;
    drawLines();
    showOres();
}

void BoxScene::showOres() {
    const auto held = stock();
    for (int k = 1; k <= 4; ++k) {
        root->child<Text>(fmt::format("panel_main/panel_right/res_{}/text_{}", k, k))
            ->text(std::to_string(held[k - 1]));
    }
}

void BoxScene::drawLines() {
    for (int index = 1; index <= kLines; ++index) {
        const auto item = root->child(fmt::format("panel_main/item{}", index));
        const auto found = lines.find(index);
        item->visible(found != lines.end());
        if (found == lines.end()) continue;
        const auto& line = found->second;
        const auto state = stateOf(line, main_level);
        const auto content = item->child<Widget>("panel_content");
        content->child<Text>("panel_left/line")->text(LANG("FACTORY_BOX_LINE", {{"index", index}}));
        content->child("panel_1")->visible(state == LineState::Working);
        content->child("panel_2")->visible(state == LineState::Idle || state == LineState::Finished);
        content->child("panel_3")->visible(state == LineState::Locked);
        content->child("img_open")->visible(state == LineState::Finished);
        content->child("box")->visible(state != LineState::Finished);
        content->child<Text>("panel_3/Text_49")->text(LANG("BATTLE_LV_NEED_2", {{"level", line.open_lv()}}));
        const auto get = content->child<Widget>("get");
        get->stop();
        get->visible(state == LineState::Finished);
        if (state == LineState::Finished) {
            get->run(
                act::forever(act::sequence({act::moveBy(kBobTime, {0, -kBob}), act::moveBy(kBobTime, {0, kBob})})));
        }
        get->onTouch(ClickServices::commClickHandler(
            this, [this, index](Ref<Widget> button) { open.send(PROTO<Base_pb::Int32ID>(index), {}, button); }));
        content->child<Widget>("panel_2/bt_open")->onTouch(ClickServices::commClickHandler(this, [this, line] {
            onMake(line);
        }));
        content->onTouch(ClickServices::tintClickHandler(this, [this, line] { onLine(line); }));
        if (state == LineState::Working) {
            const auto left = line.finish_time() - state::comm().server_time;
            content->child<Text>("panel_1/time")
                ->setRich(LANG("BOX_MAKE_TIME", {{"time", helper::time::intToCountDown(left)}}));
        }
    }
    auto& guide = state::guide();
    if (guide.checkGuide(kGuideBoxes) == kGuideBoxes && lines.contains(1)) {
        guide.makeMask(*this, root->child("panel_main/item1/panel_content/panel_2/bt_open"), {.delay = kSpotDelay});
    }
}

void BoxScene::tick() {
    const auto now = state::comm().server_time;
    for (const auto& [index, line] : lines) {
        if (line.is_working() == 0) continue;
        const auto left = line.finish_time() - now;
        if (left > 0) {
            asked[index] = false;
            root->child<Text>(fmt::format("panel_main/item{}/panel_content/panel_1/time", index))
                ->setRich(LANG("BOX_MAKE_TIME", {{"time", helper::time::intToCountDown(left)}}));
        } else if (!asked[index]) {
            // Once a line, at the first tick that finds its time over, even when the clock skipped its last second.
            asked[index] = true;
            info.send();
        }
    }
}

void BoxScene::onLine(const LogicMsg_pb::ProductLine& line) {
    if (stateOf(line, main_level) != LineState::Working) return;
    Router::openPopup(FactoryUpgradeArgs{
        .building = {}, .slot = 1, .mode = FactoryUpgradeArgs::Mode::Box, .line_index = line.index()});
}

void BoxScene::onMake(const LogicMsg_pb::ProductLine& line) {
    if (line.can_collect() != 0) return helper::pop::message(LANG("BOX_GET_TITLE"));
    Router::openPopup(BoxMakeArgs{
        .line_index = line.index(),
        .on_make = [this](const LogicMsg_pb::FactoryMakeBoxReq& wish) { make.send(wish); },
    });
}

void BoxScene::onOpened(const ConfigMsg_pb::MissionRewardList& contents) {
    if (contents.list_size() > 0) Router::openPopup(BoxOpenArgs{.contents = contents});
    // The line is free again: ask for it rather than keep it shown as finished.
    info.send();
}

BoxMake::BoxMake(BoxMakeArgs given) : PopupLayer({.opacity = kMaskOpacity}), args(std::move(given)) {
    name("BoxMake");
    root = Layouts::loadJson(*this, "BoxChoose.csb");
    for (int column = 1; column <= 4; ++column) {
        const auto item = csv<ItemRow>(kOres[column - 1]);
        root->child<Text>(fmt::format("bg/move_{}/name", column))->text(item ? item->name() : "");
        showAmount(column);
    }
    root->child<Widget>("bg/bt_1")->onTouch(ClickServices::commClickHandler(this, [this] {
        readInputs();
        Router::openPopup(BoxLogArgs{.on_use = [this](const std::array<int, 4>& wish) { setNeedNum(wish); }});
    }));
    root->child<Widget>("bg/bt_3")->onTouch(ClickServices::commCloseHandler(this));
    root->child<Widget>("bg/bt_2")->onTouch(ClickServices::commClickHandler(this, [this] {
        readInputs();
        LogicMsg_pb::FactoryMakeBoxReq wish;
        wish.set_line_index(args.line_index);
        wish.set_gold(amounts[0]);
        wish.set_crystal(amounts[1]);
        wish.set_copper(amounts[2]);
        wish.set_iron(amounts[3]);
        if (args.on_make) args.on_make(wish);
        removeFromParent();
    }));
}

void BoxMake::onEnter() {
    PopupLayer::onEnter();
    reading = runtime().scheduler.every(this, kReadPeriod, [this] { readInputs(); });
    auto& guide = state::guide();
    if (guide.checkGuide(kGuideBoxes) == kGuideBoxes) {
        setNeedNum({kLeast, kLeast, kLeast, kLeast});
        guide.makeMask(*this, root->child("bg/bt_2"), {.delay = kSpotDelay, .is_last = true});
    }
}

void BoxMake::setNeedNum(const std::array<int, 4>& given) {
    amounts = given;
    for (int column = 1; column <= 4; ++column) showAmount(column);
}

void BoxMake::showAmount(int column) {
    const auto text = std::to_string(std::min(amounts[column - 1], kMost));
    last_read[column - 1] = text;
    root->child<TextField>(fmt::format("bg/move_{}/edit_box", column))->text(text);
}

void BoxMake::readInputs() {
    const auto held = stock();
    for (int column = 1; column <= 4; ++column) {
        const auto text = root->child<TextField>(fmt::format("bg/move_{}/edit_box", column))->text();
        if (text == last_read[column - 1]) continue;
        last_read[column - 1] = text;
        int typed = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), typed);
        if (error != std::errc{} || end != text.data() + text.size()) continue;
        if (typed > std::min(held[column - 1], kMost)) {
            typed = std::min(held[column - 1], kMost);
            helper::pop::message(LANG("FACTORY_USE_MAX"));
        }
        amounts[column - 1] = std::max(typed, kLeast);
    }
}

}  // namespace korvane
