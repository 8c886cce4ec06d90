/*
 * Puts a detail panel in the middle of a closable popup and has it show the item from the
 * arguments.
 */
#include "app/module/bag/ItemDetail.h"

#include "app/helper/ui/LayoutHelper.h"
#include "app/module/bag/BagDetail.h"

namespace korvane {

ItemDetail::ItemDetail(BagDetailArgs args) : PopupLayer({.closable = true}) {
    name("ItemDetail");
    const auto panel = make<BagDetail>();
    helper::layout::addChildCenter(this, panel);
    panel->showItem(args.item, true);
}

}  // namespace korvane
