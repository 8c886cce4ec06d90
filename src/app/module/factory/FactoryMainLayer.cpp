#include "app/module/factory/FactoryMainLayer.h"

#include <algorithm>

#include "app/config/Lang.h"
#include "app/csv/rows/BuildingRow.h"
#include "app/csv/rows/ItemRow.h"
#include "app/global/CommManager.h"
#include "app/global/FactoryManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/CityArgs.h"
#include "app/helper/links/FactoryArgs.h"
#include "app/helper/links/SportArgs.h"
#include "app/helper/text/Markup.h"
#include "app/helper/text/Time.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicEffects.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/system/Click.h"
#include "app/system/Hear.h"
#include "app/system/Layouts.h"
#include "app/system/Router.h"
#include "app/system/guide/GuideManager.h"
#include "engine/action/Actions.h"
#include "engine/widget/Bar.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;

constexpr int kMainSlot = 1;
constexpr int kFirstMineSlot = 2;
constexpr int kFirstMineId = 1000;
constexpr int kResources = 4;
constexpr double kPollPeriod = 5;
constexpr double kBob = 10;
constexpr double kBobTime = 0.5;
constexpr double kRise = 100;
constexpr double kRiseTime = 1;
constexpr double kSpotDelay = 0.5;
constexpr double kIconScale = 0.5;
constexpr int kGuideUpgrade = 124;
constexpr int kGuideRaid = 126;
constexpr double kTipWidth = 240;
constexpr double kTipGap = 12;
constexpr int kGuideBoxes = 158;
constexpr int kGuideCollect = 161;

int mineId(int slot) {
    return kFirstMineId + slot - kFirstMineSlot;
}

/// The resource that a mine makes: the product of its building's first level.
std::optional<int> resourceOf(int slot) {
    const auto row = csv<BuildingRow>(mineId(slot), 1);
    if (!row) return std::nullopt;
    return row->res_id();
}

std::string buildingName(int slot) {
    return LANG(fmt::format("FACTORY_BUILD_NAME_{}", slot));
}

std::int64_t now() {
    return state::comm().server_time;
}

}  // namespace

FactoryMainLayer::FactoryMainLayer()
    : info(this, GET_FACTORY_INFO, &FactoryMainLayer::onFactoryInfo),
      poll(this, GET_FACTORY_INFO, &FactoryMainLayer::onFactoryInfo,
           {.silent = "the base asks again every few seconds"}),
      collect(this, FACTORY_RES_COLLECT, &FactoryMainLayer::onCollected),
      upgrade(this, FACTORY_BUILDING_UP, &FactoryMainLayer::onFactoryInfo),
      quit(this, FACTORY_BUILDING_UP_QUIT, &FactoryMainLayer::onFactoryInfo),
      boost(this, FACTORY_BUILDING_SPEED_YIELD, &FactoryMainLayer::onBoosted),
      match(this, FACTORY_BATTLE_MATCH, &FactoryMainLayer::onBtnBattleBack),
      other(this, GET_PLAYER_AND_FACTORY_INFO, &FactoryMainLayer::onBtnCheakBack) {
    name("FactoryMainLayer");
    root = Layouts::loadJson(*this, "FactoryMain.csb");
    root->child<Widget>("bt_close")->onTouch(ClickServices::tintClickHandler(this, [] {
        Router::enterScene(MainSceneArgs{}, {Transition::Kind::CrossFade});
    }));
    root->child<Widget>("touch_bg")->onTouch(ClickServices::commClickHandler(this, [this] { closeMenus(); }));
    root->child("animation")->hide();
    root->child("panel_next")->hide();
    root->child("panel_yun")->hide();
    const auto button = [this](std::string_view path, std::function<void()> action) {
        root->child<Widget>(path)->onTouch(ClickServices::commClickHandler(this, std::move(action)));
    };
    button("battle_panel/bt_battle", [this] { onBtnBattle(); });
    button("bt_protect", [this] {
        closeMenus();
        Router::openPopup(SportProtectArgs{.target = {.kind = LineUpKind::FactoryDefence}});
    });
    button("bt_report", [this] {
        closeMenus();
        Router::openPopup(FactoryRankArgs{});
    });
    button("bt_rule", [this] {
        closeMenus();
        Router::openPopup(SportRuleArgs{.text = LANG("FACTORY_RULE_CONTENT")});
    });
    button("panel_yun/back_home", [this] { onBtnBackHome(true); });
    button("panel_next/bt_home", [this] { onBtnBackHome(false); });
    button("panel_next/bt_next", [this] { onBtnBattleNext(); });
    button("panel_next/bt_battle", [this] { onBtnBattleGet(); });
    button("panel_next/panel_hero/panel_touch", [this] { onBtnBattleInfor(); });
    match.onFailure([this](RequestEnd) { onSearchFailed(); });
    other.onFailure([this](RequestEnd) { onSearchFailed(); });
    for (const int cmd : {HERO_TO_BATTLE, HERO_TO_BATTLE_SINGLE}) hear<void>(cmd, this, [this] { checkRed(); });
    for (int slot = kMainSlot; slot <= kSlots; ++slot) {
        const auto node = slotNode(slot);
        node->child("panel_bt")->hide();
        node->child("loading")->hide();
        node->child<Text>("name")->text(buildingName(slot));
        const auto open = ClickServices::tintClickHandler(this, [this, slot] { onBuilding(slot); });
        node->child<Widget>("bulid")->onTouch(open);
        node->child<Widget>("loading")->onTouch(open);
        for (int button = 1; button <= kResources; ++button) {
            node->child<Widget>(fmt::format("panel_bt/bt_submit_{}", button))
                ->onTouch(ClickServices::commClickHandler(this, [this, slot, button] { onButton(slot, button); }));
        }
        node->child<Text>("panel_bt/bt_submit_1/time")->text("");
        if (slot == kMainSlot) continue;
        const auto get = node->child<Widget>("get");
        get->hide();
        get->tag(slot);
        get->onTouch(ClickServices::commClickHandler(this, [this, slot] { onCollect(slot); }));
        if (const auto resource = resourceOf(slot)) {
            helper::layout::addChildCenter(get->child("icon"),
                                           helper::component::createItemImg(*resource)->scale(kIconScale));
        }
    }
}

void FactoryMainLayer::onEnter() {
    Layer::onEnter();
    startPolling(kPollPeriod);
    tick_timer = runtime().scheduler.every(this, 1, [this] { tick(); });
    info.send();
    showRaidsLeft();
    checkRed();
    checkGuide();
    // While an event multiplies the mines' output, a tip says so beside the stores.
    const auto stores = root->child("panel_res");
    if (const auto tip =
            helper::logic::addMultiDropTip(LogicMsg_pb::Activity_MultiFactory,
                                           {.text_key = "MULTIPLE_PRODUCT", .font_size = 22, .width = kTipWidth})) {
        root->addChild(tip);
        tip->anchor({0, 1});
        tip->pos(stores->box().right() + kTipGap, stores->box().top());
    }
}

void FactoryMainLayer::onFactoryInfo(const LogicMsg_pb::FactoryInfo& given) {
    takeRecord(given);
    // Another base stands in the slots while raiding.
    if (raiding) return;
    paintSlots();
    paintResources();
    tick();
}

void FactoryMainLayer::takeRecord(const LogicMsg_pb::FactoryInfo& given, bool with_lines) {
    auto lines = record ? record->lines() : LogicMsg_pb::ProductLineList{};
    record = given;
    if (!with_lines) *record->mutable_lines() = lines;
    state::factory().setData(*record);
    buildings.fill(std::nullopt);
    if (record->has_main_building()) buildings[kMainSlot] = record->main_building();
    for (const auto& mine : record->sub_buildings().list()) {
        const int slot = mine.building_id() - kFirstMineId + kFirstMineSlot;
        // Ids outside the four mines have no slot.
        if (slot >= kFirstMineSlot && slot <= kSlots) buildings[slot] = mine;
    }
}

const LogicMsg_pb::BuildingInfo* FactoryMainLayer::building(int slot) const {
    return buildings[slot] ? &*buildings[slot] : nullptr;
}

Ref<Node> FactoryMainLayer::slotNode(int slot) const {
    return root->child(fmt::format("panel_res_{}", slot));
}

bool FactoryMainLayer::hasBoxWaiting() const {
    return record &&
           std::ranges::any_of(record->lines().list(), [](const auto& line) { return line.can_collect() != 0; });
}

void FactoryMainLayer::paintSlots() {
    if (std::ranges::none_of(buildings, [](const auto& held) { return held.has_value(); })) return;
    for (int slot = kMainSlot; slot <= kSlots; ++slot) {
        const auto node = slotNode(slot);
        const auto* held = building(slot);
        const auto title =
            held ? fmt::format("<w>{} <g>Lv.{}", buildingName(slot), held->lv()) : "<w>" + buildingName(slot);
        node->child<Text>("name")->setRich(title);
        node->child<Text>("panel_bt/title")->setRich(title);
        if (slot == kMainSlot) {
            const int level = held ? held->lv() : 0;
            root->child<Text>("text_title")
                ->setRich(fmt::format("<y>{}{}<g>Lv.{}", literal(state::player().name()), LANG("FACTORY_NAME"), level));
            node->child("panel_bt/bt_submit_3/red_point")->visible(hasBoxWaiting());
            continue;
        }
        const auto get = node->child<Widget>("get");
        const auto row = csv<BuildingRow>(held ? held->building_id() : 0, held ? held->lv() : 0);
        const bool worth = row && row->max_capacity() != 0 && held->res_count() * 10.0 >= row->max_capacity();
        if (worth && !get->visible()) {
            get->show();
            get->stop();
            get->run(
                act::forever(act::sequence({act::moveBy(kBobTime, {0, -kBob}), act::moveBy(kBobTime, {0, kBob})})));
        } else if (!worth && get->visible()) {
            get->stop();
            get->hide();
        }
    }
}

void FactoryMainLayer::paintResources() {
    if (!record) return;
    root->child("panel_res")->show();
    for (int k = 1; k <= kResources; ++k) {
        const int slot = k + 1;
        const auto entry = root->child(fmt::format("panel_res/res_{}", k));
        const auto icon = entry->child("icon");
        if (icon->children().empty()) {
            if (const auto resource = resourceOf(slot)) {
                helper::layout::addChildCenter(icon, helper::component::createItemImg(*resource)->scale(kIconScale));
                const auto item = csv<ItemRow>(*resource);
                entry->child<Widget>("touch")->onTouch(ClickServices::commClickHandler(this, [item] {
                    if (item) helper::pop::message(item->name() + "\n" + item->des1());
                }));
            }
        }
        const auto* held = building(slot);
        entry->child<Text>("text")->text(held ? std::to_string(held->res_count()) : "-");
    }
}

void FactoryMainLayer::tick() {
    if (raiding) return;
    const auto time = now();
    for (int slot = kMainSlot; slot <= kSlots; ++slot) {
        const auto node = slotNode(slot);
        const auto* held = building(slot);
        const auto loading = node->child("loading");
        const std::int64_t remaining = held ? held->lv_up_finish() - time : 0;
        if (held && held->is_lv_up_ing() && remaining > 0) {
            const std::int64_t total = held->lv_up_finish() - held->lv_up_start();
            loading->show();
            loading->child<Bar>("load")->percent(total > 0 ? 100.0 * remaining / total : 0);
            loading->child<Text>("time")->text(helper::time::intToCountDown(remaining));
            asked[slot] = false;
        } else {
            loading->hide();
            // Once per upgrade, at the first tick that finds it over, whether or not the tick met its last second.
            if (held && held->is_lv_up_ing() && !asked[slot]) {
                asked[slot] = true;
                info.send();
            }
        }
        if (slot == kMainSlot) continue;
        const std::int64_t boost_left = held ? held->speed_yield_end() - time : 0;
        const auto label = node->child<Text>("panel_bt/bt_submit_1/time");
        label->setRich(boost_left > 0 ? "<g>" + helper::time::intToCountDown(boost_left) : "");
    }
}

void FactoryMainLayer::onBuilding(int slot) {
    const auto* held = building(slot);
    if (held && held->is_lv_up_ing() && held->lv_up_finish() > now()) return openUp(slot, false);
    if (slot == kMainSlot) main_menu_opened = true;
    if (menu_open == slot) {
        closeMenus();
    } else {
        openMenu(slot);
    }
    if (slot == kMainSlot) checkGuide();
}

void FactoryMainLayer::openMenu(int slot) {
    closeMenus();
    menu_open = slot;
    const auto menu = slotNode(slot)->child("panel_bt");
    menu->show();
    menu->scale(0.6);
    menu->run(act::scaleTo(0.2, 1));
}

void FactoryMainLayer::closeMenus() {
    menu_open.reset();
    for (int slot = kMainSlot; slot <= kSlots; ++slot) {
        const auto menu = slotNode(slot)->child("panel_bt");
        menu->stop();
        // Always back to the same size, however often it opens and closes.
        menu->scale(1);
        menu->hide();
    }
}

void FactoryMainLayer::onButton(int slot, int button) {
    closeMenus();
    const auto* held = building(slot);
    if (!held) return;
    if (slot == kMainSlot) {
        switch (button) {
            case 1: return openUp(slot, true);
            case 2:
                if (hasBoxWaiting()) return helper::pop::message(LANG("FACTORY_MAIN_BUILD"));
                return openUp(slot, false);
            case 3: Router::enterScene(BoxArgs{}, {Transition::Kind::CrossFade}); return;
            default: return;
        }
    }
    switch (button) {
        case 1:
            if (held->speed_yield() != 0 && held->speed_yield_end() > now()) {
                return helper::pop::message(LANG("FACTORY_SPEED", {{"value", held->speed_yield()}}));
            }
            Router::openPopup(
                FactorySpeedArgs{.building = *held, .slot = slot, .on_sure = [this, id = held->building_id()] {
                                     boost.send(PROTO<Base_pb::Int32ID>(id));
                                 }});
            return;
        case 2: return openUp(slot, true);
        case 3: return openUp(slot, false);
        case 4: return onCollect(slot);
        default: return;
    }
}

void FactoryMainLayer::openUp(int slot, bool detail) {
    const auto* held = building(slot);
    if (!held) return;
    const int id = held->building_id();
    Router::openPopup(FactoryUpgradeArgs{
        .building = *held,
        .slot = slot,
        .mode = detail ? FactoryUpgradeArgs::Mode::Detail : FactoryUpgradeArgs::Mode::Up,
        .on_upgrade = [this, id](int value) { upgrade.send(PROTO<Base_pb::Int32IDValue>(id, value)); },
        .on_quit = [this, id] { quit.send(PROTO<Base_pb::Int32ID>(id)); },
    });
}

void FactoryMainLayer::onCollect(int slot) {
    const auto* held = building(slot);
    if (!held) return;
    collected_shown[slot] = held->res_count();
    collect.send(PROTO<Base_pb::Int32ID>(held->building_id()), slot);
}

void FactoryMainLayer::onCollected(const LogicMsg_pb::FactoryInfo& given, const int& slot) {
    helper::music::playSound("shohuoziyuan");
    takeRecord(given, false);
    paintSlots();
    paintResources();
    const int amount = collected_shown[slot];
    if (amount <= 0) return;
    const auto model = root->child<Text>("animation");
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
    floating->run(
        act::sequence({act::spawn({act::moveBy(kRiseTime, {0, kRise}), act::fadeOut(kRiseTime)}), act::remove()}));
}

void FactoryMainLayer::onBoosted(const LogicMsg_pb::FactoryInfo& given) {
    helper::music::playSound("gem-boost");
    helper::pop::message(LANG("FACTORY_DETAIL_TIME_3"));
    takeRecord(given, false);
    tick();
}

void FactoryMainLayer::checkGuide() {
    auto& guide = state::guide();
    const auto step = guide.checkGuide({kGuideUpgrade, kGuideRaid, kGuideBoxes, kGuideCollect});
    if (!step) return;
    const auto main = slotNode(kMainSlot);
    if (*step == kGuideRaid) {
        const auto target = infor_other ? root->child("panel_next/bt_battle") : root->child("battle_panel/bt_battle");
        guide.makeMask(*this, target, {.delay = kSpotDelay, .is_last = infor_other});
        return;
    }
    if (*step == kGuideUpgrade || *step == kGuideBoxes) {
        const auto target = !main_menu_opened        ? main->child("bulid")
                            : *step == kGuideUpgrade ? main->child("panel_bt/bt_submit_2")
                                                     : main->child("panel_bt/bt_submit_3");
        guide.makeMask(*this, target, {.delay = kSpotDelay});
        return;
    }
    const auto slot = state::factory().indexGetRes();
    if (slot && *slot > kMainSlot) {
        guide.makeMask(*this, slotNode(*slot)->child("get"), {.delay = kSpotDelay, .is_last = true});
    }
}

}  // namespace korvane
