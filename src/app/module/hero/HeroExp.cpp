/*
 * Lays a strip of experience items over a BagExp picker and keeps the same item selected in both.
 * The constructor builds the picker first, because addAllItems reads its panel, and only then
 * follows the item state. A tap goes through onItemClick to moveSelectBox, which moves the frame
 * and hands the item with its stack to the picker. Counts arrive by two ways: the picker's
 * callback repaints one label through updateItemNum, and a change of the item state refreshes
 * counts and stack ids in onItemsChanged. Both end in itemModeCheck, which switches an item
 * between its stocked and its empty look.
 */
#include "app/module/hero/HeroExp.h"

#include <algorithm>

#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/ItemRow.h"
#include "app/face/Click.h"
#include "app/global/ItemManager.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/module/hero/BagExp.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr double kIconScale = 0.7;
constexpr double kPlusScale = 0.8;
constexpr double kScrollLift = 21;
constexpr double kGainSize = 14;
// itemModeCheck finds the mark again by this name, so a cell never gets a second one.
constexpr auto kPlusName = "plus";

}  // namespace

HeroExp::HeroExp(HeroExpArgs given) : PopupLayer({.closable = true}), args(std::move(given)) {
    name("HeroExp");
    bag_exp = make<BagExp>(args.item_type, handler(this, &HeroExp::onBtnClose),
                           owned(this, [this](std::int64_t stack_id, int count) { updateItemNum(stack_id, count); }));
    bag_exp->disableMask();
    addChild(bag_exp);
    const auto panel = bag_exp->panel();
    panel->child("listview_items")->show();
    const auto scroll = panel->child("scrollview");
    scroll->pos(scroll->pos() + Vec2{0, kScrollLift});
    for (const auto* hidden : {"label_left", "label_tip", "mark"}) {
        if (const auto node = panel->child(hidden)) node->hide();
    }
    // One frame serves the whole strip: moveSelectBox takes it out of one cell and puts it into
    // the next.
    select_box = make<Image>("ui/public/comm_item_bg_s.png");
    addAllItems(args.default_item);
    follow(state::item().changed, this, &HeroExp::onItemsChanged);
}

void HeroExp::addAllItems(std::optional<int> default_item) {
    std::vector<ItemRow> rows;
    for (const auto& row : csvAll<ItemRow>()) {
        if (row->item_type() == args.item_type) rows.push_back(row);
    }
    // Items of equal quality keep the order of the table.
    std::ranges::stable_sort(rows, {}, [](const ItemRow& row) { return row->quality(); });
    const auto strip = bag_exp->panel()->child<ListView>("listview_items");
    for (const auto& row : rows) {
        const auto stack = state::item().getItem(row->item_id());
        const int count = stack ? static_cast<int>(stack->item_num()) : 0;
        const auto icon = helper::component::createItemIcon(row->item_id(), {.count = count});
        icon->name("item");
        const auto cell = make<Widget>();
        // The cell takes the scaled size, so the strip spaces the items by what is seen: an icon
        // 100 wide gives a cell of 70 with the icon's middle at 35.
        cell->size(icon->size() * kIconScale);
        icon->scale(kIconScale).pos(cell->size().width / 2, cell->size().height / 2 + 8);
        cell->addChild(icon);
        const auto gain = make<Text>();
        gain->fontSize(kGainSize).setRich("<g>" + LANG("EXP_ADD", {{"num", row->contain_num().value_or(0)}}));
        gain->pos(cell->size().width / 2, 0);
        cell->addChild(gain);
        // The handler keeps an index rather than a reference, since items still grows here and may
        // move its elements.
        const int index = static_cast<int>(items.size());
        cell->onTouch(ClickServices::tintClickHandler(this, [this, index] { onItemClick(index); }));
        strip->pushItem(cell);
        // An item without a stack is kept with count 0 and stack id 0 until onItemsChanged finds
        // one.
        items.push_back({row->item_id(), cell, count, stack ? stack->id() : 0});
        itemModeCheck(items.back());
    }
    if (!ISLEFT()) strip->gravity(ListView::Gravity::End);
    // With no item of this kind there is nothing to select; cur_item stays empty and items[first]
    // below is not reached.
    if (items.empty()) return;
    std::size_t first = 0;
    // The default item wins even at count 0, then the first item in stock, then the first of the
    // strip: counts 0, 0, 4 without a default select the third.
    const auto wanted = std::ranges::find(items, default_item.value_or(-1), &ItemCell::item_id);
    const auto owned = std::ranges::find_if(items, [](const ItemCell& item) { return item.count > 0; });
    if (wanted != items.end()) {
        first = static_cast<std::size_t>(wanted - items.begin());
    } else if (owned != items.end()) {
        first = static_cast<std::size_t>(owned - items.begin());
    }
    moveSelectBox(items[first]);
}

void HeroExp::itemModeCheck(ItemCell& item) {
    const auto icon = item.cell->child("item");
    const auto plus = item.cell->child(kPlusName);
    if (item.count <= 0) {
        gray(icon->child("img_icon"));
        if (!plus) {
            const auto mark = make<Image>("#ui/public/plus_green.png");
            mark->name(kPlusName).scale(kPlusScale).zOrder(2);
            helper::layout::addChildCenter(item.cell, mark, {0, 8});
        }
    } else {
        gray(icon->child("img_icon"), false);
        if (plus) plus->removeFromParent();
    }
}

// The item must be an element of items, because its index is worked out from its address.
void HeroExp::moveSelectBox(ItemCell& item) {
    select_box->removeFromParent();
    const auto icon = item.cell->child("item");
    select_box->pos(icon->pos()).scale(kIconScale).zOrder(3);
    item.cell->addChild(select_box);
    cur_item = static_cast<std::size_t>(&item - items.data());
    bag_exp->setItemInfo(item.item_id, state::item().getItem(item.item_id));
}

void HeroExp::onItemClick(int index) {
    auto& item = items.at(static_cast<std::size_t>(index));
    moveSelectBox(item);
    // The selection moves first, so an empty item is already the picker's when the offer to buy
    // one opens.
    if (item.count <= 0) helper::pop::itemBuy(item.item_id, {.count = 1});
}

// Shows a spent count without storing it: with 5 stored and a call with 0, the label reads 0 and
// the item turns grey with its plus, while item.count goes back to 5.
void HeroExp::updateItemNum(std::int64_t stack_id, int count) {
    for (auto& item : items) {
        if (item.stack_id != stack_id) continue;
        item.cell->child<Text>("item/label_num")->text(std::to_string(count));
        const int stored = item.count;
        item.count = count;
        itemModeCheck(item);
        // The count stays the stored one until the push comes.
        item.count = stored;
        return;
    }
}

void HeroExp::onItemsChanged() {
    for (auto& item : items) {
        const auto stack = state::item().getItem(item.item_id);
        item.count = stack ? static_cast<int>(stack->item_num()) : 0;
        item.stack_id = stack ? stack->id() : 0;
        item.cell->child<Text>("item/label_num")->text(std::to_string(item.count));
        itemModeCheck(item);
    }
    if (cur_item) bag_exp->setItemInfo(items[*cur_item].item_id, state::item().getItem(items[*cur_item].item_id));
}

void HeroExp::onBtnClose() {
    // Copied before the removal, which may release this layer and args with it.
    const auto on_close = args.on_close;
    removeFromParent();
    if (on_close) on_close();
}

}  // namespace korvane
