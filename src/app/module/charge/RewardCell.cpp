/*
 * Builds one cell for a strip of rewards by measuring an item's icon, shrinking it and centring it
 * in a new panel.
 */
#include "app/module/charge/RewardCell.h"

#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "engine/widget/Image.h"
#include "engine/widget/Panel.h"

namespace korvane::charge {
namespace {

constexpr double kIconScale = 0.8;

}  // namespace

Ref<Node> rewardCell(int item_id, std::int64_t count) {
    const auto icon = helper::component::createItemIcon(item_id, {.count = count, .tip = true});
    const auto size = icon->size();
    const auto cell = make<Panel>();
    // An icon 100 wide gives a cell of 80, so the strip keeps no room for the unshrunk icon.
    cell->size(size.width * kIconScale, size.height * kIconScale);
    helper::layout::addChildCenter(cell, icon->scale(kIconScale));
    return cell;
}

}  // namespace korvane::charge
