#include "app/module/equip/WorkshopParts.h"

#include "app/comm/EquipRules.h"
#include "app/csv/rows/ItemRow.h"
#include "app/helper/ui/ItemIcon.h"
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
    return row ? row->name() : "";
}

Ref<Image> costIcon(int item_id, std::int64_t owned, std::int64_t needed, bool animate) {
    const auto icon = helper::component::createItemIcon(
        item_id, {.count = owned, .max = needed, .tip = true, .cost_animation = animate});
    if (const auto label = icon->child<Text>("label_num")) label->color(owned >= needed ? kEnough : kShort);
    icon->scale(kCostScale);
    return icon;
}

void enable(Ref<Node> button, bool on) {
    gray(button, !on, {.touch = on});
}

}  // namespace korvane::workshop
