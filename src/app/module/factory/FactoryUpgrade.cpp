#include "app/module/factory/FactoryUpgrade.h"

#include "app/config/Lang.h"
#include "app/csv/rows/BoxRow.h"
#include "app/csv/rows/BuildingRow.h"
#include "app/csv/rows/ItemRow.h"
#include "app/global/CommManager.h"
#include "app/helper/text/Time.h"
#include "app/helper/ui/PopHelper.h"
#include "app/system/Click.h"
#include "app/system/Layouts.h"
#include "app/system/guide/GuideManager.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr int kMaskOpacity = 200;
constexpr int kFirstMineId = 1000;
constexpr int kDay = 24 * 60 * 60;
constexpr int kCoins = 1;
constexpr int kCoinUnit = 10000;

std::string buildingName(int slot) {
    return LANG(fmt::format("FACTORY_BUILD_NAME_{}", slot));
}

/// Rounded up; nothing when the row names no rate.
std::int64_t diamondsFor(std::int64_t seconds, int seconds_per_diamond) {
    if (seconds <= 0 || seconds_per_diamond <= 0) return 0;
    return (seconds + seconds_per_diamond - 1) / seconds_per_diamond;
}

std::int64_t dailyOutput(const BuildingRow& row) {
    if (row.sec() <= 0) return 0;
    return static_cast<std::int64_t>(kDay / row.sec()) * (row.res_id() == kCoins ? kCoinUnit : 1);
}

std::string resourceName(int slot) {
    const auto product = csv<BuildingRow>(kFirstMineId + slot - 2, 1);
    if (!product) return buildingName(slot);
    const auto item = csv<ItemRow>(product->res_id());
    return item ? item->name() : buildingName(slot);
}

}  // namespace

FactoryUpgrade::FactoryUpgrade(FactoryUpgradeArgs given)
    : PopupLayer({.opacity = kMaskOpacity, .closable = true}), args(std::move(given)) {
    name("FactoryUpgrade");
    root = Layouts::loadJson(*this, "FactoryUpgrade.csb");
    root->child<Widget>("bg/bt_close")->onTouch(ClickServices::commCloseHandler(this));
    const auto send = [this](int value) {
        return ClickServices::commClickHandler(this, [this, value] {
            if (args.on_upgrade) args.on_upgrade(value);
            removeFromParent();
        });
    };
    root->child<Widget>("bg/panel_buttom/bt_2")->onTouch(send(0));
    root->child<Widget>("bg/panel_buttom/bt_1")->onTouch(send(1));
    root->child<Widget>("bg/panel_buttom_speed/bt_1")->onTouch(send(1));
    root->child<Widget>("bg/panel_buttom_speed/bt_2")->onTouch(ClickServices::commClickHandler(this, [this] {
        if (args.mode != FactoryUpgradeArgs::Mode::Box) {
            if (args.on_quit) args.on_quit();
            return removeFromParent();
        }
        const auto sure = [this] {
            if (args.on_quit) args.on_quit();
            removeFromParent();
        };
        helper::pop::alert(LANG("FACTORY_DETAIL_TIME_4"), {.handler = sure, .title = LANG("LEAGUE_SURE")},
                           {.handler = {}, .title = LANG("LEAGUE_CANCEL")});
    }));
    paint();
}

void FactoryUpgrade::onEnter() {
    PopupLayer::onEnter();
    if (args.mode != FactoryUpgradeArgs::Mode::Detail) timer = runtime().scheduler.every(this, 1, [this] { paint(); });
    // The main building's upgrade ends the step that led here.
    constexpr int kGuideUpgrade = 124;
    constexpr double kSpotDelay = 0.5;
    auto& guide = state::guide();
    const auto start = root->child("bg/panel_buttom");
    if (isMain() && args.mode == FactoryUpgradeArgs::Mode::Up && start->visible() &&
        guide.checkGuide({kGuideUpgrade}) == kGuideUpgrade) {
        guide.makeMask(*this, start->child("bt_2"), {.delay = kSpotDelay, .is_last = true});
    }
}

void FactoryUpgrade::paintLine() {
    const auto& line = args.line;
    const std::int64_t remaining = line.finish_time() - state::comm().server_time;
    const auto row = csv<BoxRow>(line.target_item());
    const auto countdown = helper::time::intToCountDown(std::max<std::int64_t>(remaining, 0));
    root->child<Text>("bg/title")->setRich("<w>" + LANG("FACTORY_BUILD_NAME_1_4"));
    const auto item = csv<ItemRow>(line.target_item());
    root->child<Text>("bg/text_1")->setRich(item ? "<o>" + item->name() : "");
    root->child<Text>("bg/text_2")->setRich(LANG("BOX_LAST_TIME", {{"time", countdown}}));
    root->child<Text>("bg/text_tips")->setRich("");
    root->child("bg/panel_buttom")->hide();
    const auto speed = root->child("bg/panel_buttom_speed");
    speed->show();
    speed->child<Text>("text_time")->setRich("");
    speed->child<Text>("text_price")
        ->setRich(LANG("FACTORY_UP_NOW_PRICE", {{"num", diamondsFor(remaining, row ? row->point_speed() : 0)}}));
    // Done while the pop-up was open: the box screen asks for the record.
    if (remaining <= 0 && timer.active()) removeFromParent();
}

void FactoryUpgrade::paint() {
    if (args.mode == FactoryUpgradeArgs::Mode::Box) return paintLine();
    const auto& building = args.building;
    const auto row = csv<BuildingRow>(building.building_id(), building.lv());
    const auto next = csv<BuildingRow>(building.building_id(), building.lv() + 1);
    const bool detail = args.mode == FactoryUpgradeArgs::Mode::Detail;
    const std::int64_t remaining = building.is_lv_up_ing() ? building.lv_up_finish() - state::comm().server_time : 0;
    const bool upgrading = !detail && remaining > 0;
    const auto suffix = detail      ? "FACTORY_BUILD_NAME_1_1"
                        : upgrading ? "FACTORY_BUILD_NAME_1_3"
                                    : "FACTORY_BUILD_NAME_1_2";
    root->child<Text>("bg/title")
        ->setRich(fmt::format("<w>{}{} <g>Lv.{}", buildingName(args.slot), LANG(suffix), building.lv()));

    std::string first;
    std::string second;
    std::string tip = LANG("FACTORY_DETAIL_TITLE_TIP");
    if (isMain()) {
        first = LANG("FACTORY_DETAIL_TITLE_2");
    } else if (row && detail) {
        const auto name = resourceName(args.slot);
        first = LANG("FACTORY_DAILY", {{"name", name}, {"daily", dailyOutput(row)}});
        second = LANG("FACTORY_STORED",
                      {{"name", name}, {"stored", building.res_count()}, {"capacity", row->max_capacity()}});
    } else if (row) {
        first = LANG("FACTORY_DETAIL_TITLE_5") + fmt::format("<y>{}", row->sec());
        second = LANG("FACTORY_DETAIL_TITLE_6") + fmt::format("<y>{}", row->max_capacity());
        if (next) {
            first += fmt::format(" <w>> <g>{}", next->sec());
            second += fmt::format(" <w>> <g>{}", next->max_capacity());
        }
    }
    if (!detail && row) {
        tip = LANG("FACTORY_UP_TITLE", {{"num", row->cost_money()}});
        if (!isMain()) tip += LANG("FACTORY_UP_TITLE_2", {{"level", building.lv() + 1}});
    }
    root->child<Text>("bg/text_1")->setRich(first);
    root->child<Text>("bg/text_2")->setRich(second);
    root->child<Text>("bg/text_tips")->setRich(tip);

    const auto ready = root->child("bg/panel_buttom");
    const auto speed = root->child("bg/panel_buttom_speed");
    ready->visible(!detail && !upgrading && static_cast<bool>(next));
    speed->visible(upgrading);
    const int rate = row ? row->point_speed_lvup() : 0;
    if (upgrading) {
        speed->child<Text>("text_time")
            ->setRich(LANG("FACTORY_UP_LEFT", {{"time", helper::time::intToCountDown(remaining)}}));
        speed->child<Text>("text_price")
            ->setRich(LANG("FACTORY_UP_NOW_PRICE", {{"num", diamondsFor(remaining, rate)}}));
    } else if (row) {
        ready->child<Text>("text_time")
            ->setRich(LANG("FACTORY_UP_TIME", {{"time", helper::time::intToCountDown(row->cost_time())}}));
        ready->child<Text>("text_price")
            ->setRich(LANG("FACTORY_UP_NOW_PRICE", {{"num", diamondsFor(row->cost_time(), rate)}}));
    }
    if (!detail && !upgrading && building.is_lv_up_ing() && timer.active()) {
        // The upgrade ran out while the pop-up was open: the base asks for the record, and this view is done.
        timer.cancel();
        removeFromParent();
    }
}

FactorySpeed::FactorySpeed(FactorySpeedArgs given)
    : PopupLayer({.opacity = kMaskOpacity, .closable = true}), args(std::move(given)) {
    name("FactorySpeed");
    const auto root = Layouts::loadJson(*this, "FactorySpeed.csb");
    const auto row = csv<BuildingRow>(args.building.building_id(), args.building.lv());
    root->child<Text>("bg/Text_2")
        ->setRich(LANG("FACTORY_SPEED_TITLE",
                       {{"value", row ? row->point_speed_yield() : 0}, {"name", buildingName(args.slot)}}));
    root->child<Text>("bg/price")->setRich(LANG("FACTORY_SPEED_COST", {{"num", row ? row->point_speed_cost() : 0}}));
    root->child<Widget>("bg/bt_sure")->onTouch(ClickServices::commClickHandler(this, [this] {
        if (args.on_sure) args.on_sure();
        removeFromParent();
    }));
    root->child<Widget>("bg/bt_cancel")->onTouch(ClickServices::commCloseHandler(this));
}

}  // namespace korvane
