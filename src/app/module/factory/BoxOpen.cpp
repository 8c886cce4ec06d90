/*
 * Fills a pop-up list with the rewards of an opened box, all in the constructor: each reward with
 * a known item row gets an icon with its count and a name. Nothing is requested or followed, so
 * the contents stay as they were passed in.
 */
#include "app/module/factory/BoxOpen.h"

#include "app/csv/rows/ItemRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr int kMaskOpacity = 200;

}  // namespace

BoxOpen::BoxOpen(BoxOpenArgs args) : PopupLayer({.opacity = kMaskOpacity, .closable = true}) {
    name("BoxOpen");
    const auto root = Layouts::loadJson(*this, "BoxOpen.csb");
    root->child<Widget>("bg/bt")->onTouch(ClickServices::commCloseHandler(this));
    const auto list = root->child<ListView>("bg/list");
    for (const auto& reward : args.contents.list()) {
        const auto row = csv<ItemRow>(reward.type_id());
        // An item unknown to this edition shows nothing rather than an empty cell.
        if (!row) continue;
        // The row is looked up before the item is pushed, because a pushed item would already take
        // up a place in the list.
        const auto item = list->pushItem();
        helper::layout::addChildCenter(
            item->child("icon"),
            helper::component::createItemIcon(reward.type_id(), {.count = reward.num(), .tip = true}));
        item->child<Text>("text")->setRich("<w-2>" + row->name());
    }
}

}  // namespace korvane
