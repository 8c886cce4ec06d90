/*
 * Fills the parts that talent pop-ups have in common: the list of bonus texts by level and the row
 * of items that a level costs. Both functions clear their target first, so they can be called
 * again on the same view or panel as the level changes.
 */
#include "app/module/talent/TalentParts.h"

#include <regex>

#include "app/comm/TalentUnit.h"
#include "app/component/PropertyView.h"
#include "app/config/Colors.h"
#include "app/global/ItemManager.h"
#include "app/global/PlayerTalents.h"
#include "app/helper/ui/ItemIcon.h"
#include "engine/widget/Text.h"

namespace korvane::talent_parts {
namespace {

constexpr double kTitleSize = 20;
constexpr double kIconGap = 20;
constexpr double kBelowTop = 14;

}  // namespace

std::string grayed(const std::string& markup) {
    // Matches tags of a single lowercase letter: "<g>5<w>%" becomes "<gr>5<gr>%", while "<gb>"
    // stays as it is.
    static const std::regex tag("<[a-z]>");
    return std::regex_replace(markup, tag, "<gr>");
}

void fillBonusList(PropertyView& view, int talent_id, int max_level, int level) {
    view.removeAllItems();
    // Below the list, where it hides none of the levels' words.
    view.arrow_below = true;
    view.pushSpace(10);
    for (const auto& text : TalentUnit::getAttrInfo(talent_id, max_level)) {
        const bool reached = level >= text.level;
        view.pushText(RowText(text.title, kTitleSize), {.marker = true});
        // The leading grey tag covers words that stand before the first tag of the text. At level
        // 2 of 5, levels 1 and 2 keep their colours and 3 to 5 turn grey.
        view.pushText(RowText(reached ? text.info : "<gr>" + grayed(text.info), kTitleSize));
        view.pushText(RowText(reached ? text.info2 : "<gr>" + grayed(text.info2), kTitleSize));
        view.pushSpace(5);
    }
    view.refreshView();
}

void fillCostRow(Ref<Node> panel, Ref<Node> centre_on, int talent_id, int level) {
    panel->removeAllChildren();
    const auto costs = TalentUnit::getItemTable(talent_id, level, state::item().holdings());
    double w = 0;
    double h = 0;
    for (int index = 0; index < static_cast<int>(costs.size()); ++index) {
        const auto& cost = costs[index];
        const auto icon = helper::component::createItemIcon(
            cost.item_id, {.count = cost.item_num, .tip = true, .name = true, .name_size = 16, .cost_animation = true});
        icon->name(fmt::format("item_{}", cost.item_id));
        if (const auto count = icon->child<Text>("label_num"); count && !cost.enough) count->color(COLOR_RED);
        w = icon->size().width;
        h = icon->size().height;
        // Places the icon by its middle: with icons 80 wide the middles fall at 40, 140 and 240, a
        // gap of 20 between them.
        icon->pos((2 * index + 1) * w / 2 + index * kIconGap, panel->size().height - h / 2 - kBelowTop);
        panel->addChild(icon);
    }
    const int n = static_cast<int>(costs.size());
    // Three icons 80 wide make a row of 280, so it starts 140 left of the centre. The centre goes
    // through world coordinates because the two nodes may have different parents.
    const double row = n * w + std::max(0, n - 1) * kIconGap;
    // The panel's own place is kept by the layout; the icons move so that the row is centred on `centre_on`.
    const double centre = centre_on->toWorld({centre_on->size().width / 2, 0}).x;
    const double start = panel->toLocal(Vec2(centre, 0)).x - row / 2;
    for (const auto& child : panel->children()) child->px(child->px() + start);
}

}  // namespace korvane::talent_parts
