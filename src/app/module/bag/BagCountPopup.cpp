/*
 * Keeps the count of a stack pop-up within its bounds and redraws it on every step. The
 * constructor finds the stack in the session's items, loads the layout, wires the buttons and
 * follows the items' changes. Each change runs the subclass's showStack, which is to pass a new
 * bound to setUpper; that clamps the count and calls showCount. A subclass must call showStack
 * itself once its own members are ready.
 */
#include "app/module/bag/BagCountPopup.h"

#include <algorithm>

#include "app/csv/CSVTables.h"
#include "app/csv/rows/ItemRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/ItemManager.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "engine/widget/Text.h"

namespace korvane {

BagCountPopup::BagCountPopup(LogicMsg_pb::ItemInfo item, const char* layout, PopupOptions popup)
    : PopupLayer(popup), held(state::item().getPageList(item.page()).find(item.id())) {
    // The item is moved only when the lookup found nothing; until then it has merely been read.
    if (!held) held = Record<LogicMsg_pb::ItemInfo>(std::move(item));
    root = Layouts::loadJson(*this, layout);
    img_bg = root->child("img_bg");
    // Counting answers every tap, without the guard against double taps.
    const ClickOptions quick{.protect = 0};
    img_bg->child<Widget>("img_plus")
        ->onTouch(ClickServices::commClickHandler(
            this, [this] { step(1); }, quick));
    img_bg->child<Widget>("img_minus")
        ->onTouch(ClickServices::commClickHandler(
            this, [this] { step(-1); }, quick));
    img_bg->child<Widget>("img_max")->onTouch(ClickServices::commClickHandler(this, [this] { step(kMaxStep); }));
    img_bg->child<Widget>("btn_ok")->onTouch(ClickServices::commClickHandler(this, [this] { onBtnOk(); }));
    img_bg->child<Widget>("btn_cancel")->onTouch(ClickServices::commClickHandler(this, [this] { onBtnCancel(); }));
    helper::action::scalePop(img_bg);
    follow(state::item().changed, this, &BagCountPopup::showStack);
}

void BagCountPopup::showItemTop(int item_id) {
    const auto cell = img_bg->child("comm_item_bg");
    // Clears the old icon, so that a second call replaces it and does not stack another on top.
    cell->removeAllChildren();
    helper::layout::addChildCenter(cell, helper::component::createItemIcon(item_id, {.tip = true}));
    if (const auto row = csv<ItemRow>(item_id))
        helper::logic::setQualityName(img_bg->child<Text>("label_name"), row->name(), row->quality());
}

void BagCountPopup::setUpper(int bound) {
    upper_bound = std::max(bound, 0);
    // The lower limit is 1, or 0 when the bound is 0. A count of 7 under a new bound of 5 becomes
    // 5; a count of 0 rises to 1 once the bound is positive again.
    num = std::clamp(num, std::min(1, upper_bound), upper_bound);
    showCount();
}

void BagCountPopup::step(int by) {
    // Only a single plus asks allowPlus; minus and max go straight to the limits.
    if (by == 1 && !allowPlus(num + 1)) return;
    // The sum is made in 64 bits, so adding kMaxStep cannot overflow. With a bound of 5, max takes
    // 3 to 5 and minus leaves 1 at 1; with a bound of 0 the outer min wins and gives 0.
    num = static_cast<int>(std::min<std::int64_t>(upper_bound, std::max<std::int64_t>(1, std::int64_t{num} + by)));
    showCount();
}

}  // namespace korvane
