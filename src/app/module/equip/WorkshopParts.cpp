/*
 * Stateless helpers that draw items, costs and attribute lists onto cards handed in by the caller.
 * Each can be called again on the same card, since showPiece and freshList clear what the previous
 * drawing left.
 */
#include "app/module/equip/WorkshopParts.h"

#include "app/comm/EquipRules.h"
#include "app/component/PropertyView.h"
#include "app/csv/rows/ItemRow.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "engine/widget/Text.h"

namespace korvane::workshop {
namespace {

constexpr double kCostScale = 0.8;
constexpr Color kEnough{0, 255, 0};
constexpr Color kShort{255, 0, 0};

}  // namespace

std::string qualityTag(int item_id) {
    return fmt::format("<{}>", helper::logic::getQualityRichTag(EquipRules::qualityOf(item_id)));
}

std::string nameOf(int item_id) {
    const auto row = csv<ItemRow>(item_id);
    // An item without a row gets no name, so callers need not check the id first.
    return row ? row->name() : "";
}

Ref<Image> costIcon(int item_id, std::int64_t owned, std::int64_t needed, bool animate) {
    const auto icon = helper::component::createItemIcon(
        item_id, {.count = owned, .max = needed, .tip = true, .cost_animation = animate});
    // An exact match is enough: 5 owned of 5 needed is green, 4 of 5 red. The icon may come
    // without a count label.
    if (const auto label = icon->child<Text>("label_num")) label->color(owned >= needed ? kEnough : kShort);
    icon->scale(kCostScale);
    return icon;
}

void showPiece(Ref<Widget> card, const std::string& tag, int item_id) {
    const auto icon_place = card->child("icon");
    icon_place->removeAllChildren();
    helper::layout::addChildCenter(icon_place, helper::component::createItemIcon(item_id, {.tip = true}));
    card->child<Text>("name")->setRich(tag + nameOf(item_id));
}

Ref<PropertyView> freshList(Ref<Widget> card, bool right) {
    const auto* name = right ? "listview_right" : "listview_left";
    // The list of the previous drawing is found by the name given below; left and right lists have
    // separate names, so both can stand on one card.
    if (const auto old = card->child(name)) old->removeFromParent();
    const auto placeholder = card->child("panel");
    // The copy must be taken before replace uses up the placeholder. Added back hidden, it is what
    // the next call finds as "panel".
    const auto keeper = clone(placeholder);
    const auto list = PropertyView::replace(placeholder);
    list->name(name);
    keeper->hide();
    card->addChild(keeper);
    return list;
}

void enable(Ref<Node> button, bool on) {
    gray(button, !on, {.touch = on});
}

}  // namespace korvane::workshop
