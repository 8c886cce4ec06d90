/*
 * Keeps the material price of a potential step and the panel of ways to obtain an item, for the
 * pop-ups built on it. drawItems stores the price in cost_items and lays out the icons;
 * refreshItems then updates those entries from the bag and returns the first short one, which
 * callers hand to openWays. openWays replaces any open panel and slides it and the pop-up side by
 * side, and closeWays moves the pop-up back. The derived class must set background before openWays
 * runs.
 */
#include "app/module/potential/PotentialPayLayer.h"

#include "app/config/Colors.h"
#include "app/config/Constants.h"
#include "app/face/Click.h"
#include "app/face/Router.h"
#include "app/global/ItemManager.h"
#include "app/global/PassManager.h"
#include "app/helper/links/ItemArgs.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/system/Screens.h"
#include "engine/action/Actions.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr double kIconGap = 50;
/// Between the pop-up and the ways to obtain beside it, and from either to the screen's edge.
constexpr double kWaysGap = 20;
constexpr double kScreenMargin = 12;
constexpr double kSlideSeconds = 0.2;
constexpr int kSlideTag = 41;
constexpr int kMarkerZ = 10;

}  // namespace

void PotentialPayLayer::drawItems(Ref<Node> panel, const std::vector<CostEntry>& items, bool animate) {
    panel_items = panel;
    panel->removeAllChildren();
    cost_items = items;
    double width = 0;
    for (int index = 0; index < static_cast<int>(items.size()); ++index) {
        const auto& item = items[index];
        const auto icon = helper::component::createItemIcon(
            item.item_id,
            {.count = item.has_num, .max = item.item_num, .name = true, .name_size = 16, .cost_animation = animate});
        icon->name(fmt::format("item_{}", item.item_id));
        const double w = icon->size().width;
        // Places centres from the left, counting on icons of equal width. Two icons 80 wide stand
        // at 40 and 170 and take up 210; in a panel of 300 the shift below is 45, which moves them
        // to 85 and 215.
        icon->pos((2 * index + 1) * w / 2 + index * kIconGap, panel->size().height - icon->size().height / 2 - 6);
        width = (index + 1) * w + index * kIconGap;
        // Captures the place rather than the entry, so that a tap sees the counts refreshItems
        // wrote last.
        icon->onTouch(ClickServices::commClickHandler(this, [this, index] {
            if (index < static_cast<int>(cost_items.size())) onItemTap(cost_items[index]);
        }));
        panel->addChild(icon);
    }
    const double shift = (panel->size().width - width) / 2;
    for (const auto& child : panel->children()) child->px(child->px() + shift);
    refreshItems();
}

std::optional<CostEntry> PotentialPayLayer::refreshItems() {
    std::optional<CostEntry> first_short;
    if (!panel_items) return first_short;
    const auto holdings = state::item().holdings();
    for (auto& item : cost_items) {
        item.has_num = holdings(item.item_id);
        item.enough = item.has_num >= item.item_num;
        if (!item.enough && !first_short) first_short = item;
        const auto icon = panel_items->child(fmt::format("item_{}", item.item_id));
        if (!icon) continue;
        if (const auto count = icon->child<Text>("label_num")) {
            count->text(fmt::format("{}/{}", item.has_num, item.item_num));
            count->color(item.enough ? COLOR_GREEN : COLOR_RED);
        }
    }
    return first_short;
}

void PotentialPayLayer::openWays(const CostEntry& item, bool always) {
    // With 10 needed and 4 held this is 6; with 12 held it is 0 rather than -2, and the wipe
    // information is cleared.
    const auto missing = std::max<std::int64_t>(0, item.item_num - item.has_num);
    if (missing > 0) {
        state::pass().setWipeInfo(item.item_id, static_cast<int>(missing));
    } else {
        state::pass().setWipeInfo(0, 0);
    }
    if (!acc_popup && missing == 0 && !always) return;
    // The ways to obtain an item belong to the bag; without them the price alone tells what is short.
    if (!screens().has(AccGetArgs::kScreen)) return;
    std::optional<Vec2> at;
    if (acc_popup) {
        if (ways_item != item.item_id) onWaysSwitched();
        // The old panel's place is kept, so the new one starts there; a first panel starts a
        // screen's width to the right.
        at = acc_popup->pos();
        acc_popup->removeFromParent();
    }
    const auto made = Router::openPopup(AccGetArgs{.item_id = item.item_id,
                                                   .call_back = owned(this, [] {}),
                                                   .num = static_cast<int>(missing),
                                                   .is_potential = true});
    if (!made) return;
    acc_popup = made;
    acc_popup->name("acc_popup");
    if (const auto popup = acc_popup.as<PopupLayer>()) popup->disableMask();
    ways_item = item.item_id;

    // The pop-up and the ways stand side by side about the screen's middle, both smaller where the screen is too
    // narrow for the two, so that neither box nor its close button runs off it.
    const auto ways = acc_popup->child("_equipget.csb_/img_bg");
    const double w = background->size().width;
    const double pair = w + kWaysGap + ways->size().width;
    // With boxes of 400 and 300 the pair is 720. A screen 600 wide leaves 576, so the scale is
    // 0.8; with a design width of 960 the pair begins at 192, and the centres come to 352 and 648.
    const double scale = std::min(1.0, (screenSize().width - 2 * kScreenMargin) / pair);
    const double screen = kDesignSize.width;
    // Recorded once, before the first slide, as the place closeWays returns to. Read on a later
    // call, it would be the shifted place.
    if (!first_x) first_x = background->px();
    const double left = (screen - pair * scale) / 2;
    const double x = left + w * scale / 2;
    background->stop(kSlideTag);
    background->scale(scale).run(act::moveTo(kSlideSeconds, {x, background->py()}), kSlideTag);
    ways->scale(scale);
    const double ways_middle = left + (w + kWaysGap) * scale + (pair - w - kWaysGap) * scale / 2;
    const Vec2 target{ways_middle - screen / 2, 0};
    acc_popup->pos(at.value_or(Vec2(screen, 0)));
    acc_popup->run(act::moveTo(kSlideSeconds, target));

    if (marker) marker->removeFromParent();
    if (const auto icon = panel_items ? panel_items->child(fmt::format("item_{}", item.item_id)) : Ref<Node>()) {
        marker = helper::component::addAnimation(icon, "item_select", {.z = kMarkerZ});
        marker->name("item_select");
    }
}

// The second case passes always, so an open panel turns to the first item even though no item is
// short.
void PotentialPayLayer::waysAfterRefusal() {
    if (const auto first = refreshItems()) return openWays(*first, false);
    if (acc_popup && !cost_items.empty()) openWays(cost_items.front(), true);
}

void PotentialPayLayer::onExit() {
    // The ways stand on the scene beside the pop-up, and go when it goes.
    if (acc_popup) acc_popup->removeFromParent();
    acc_popup = {};
    PopupLayer::onExit();
}

void PotentialPayLayer::closeWays() {
    if (acc_popup) acc_popup->removeFromParent();
    acc_popup = {};
    if (marker) marker->removeFromParent();
    // Empty when no panel was ever opened, and then the pop-up has not moved and stays where it
    // is.
    if (first_x) {
        background->stop(kSlideTag);
        background->scale(1).run(act::moveTo(kSlideSeconds, {*first_x, background->py()}), kSlideTag);
    }
}

}  // namespace korvane
