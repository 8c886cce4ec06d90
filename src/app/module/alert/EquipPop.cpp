/*
 * Compares equipment before and after an improvement, with an icon on each side and a list of
 * attribute rows below. One constructor handles a refine step and reads both sides from the old
 * record, the other a quality advance between two items. Both start from the private constructor,
 * which loads the layout, and send their rows through addRow(). Colour tags in the texts mark the
 * refine level, or grey for attributes that are not open.
 */
#include "app/module/alert/EquipPop.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "app/config/GameConfig.h"
#include "app/csv/rows/EquipRow.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/text/MyString.h"

namespace korvane {
namespace {

using helper::logic::attributeName;
using helper::logic::inQualityColor;

constexpr auto kGrey = "<gr>";
constexpr int kMostSingleStars = 5;
constexpr double kStarStep = 29.5;

// Two levels share a tag: 1 and 2 give the first, 3 and 4 the second, and 9 upwards the last. The
// clamp keeps higher levels inside the array.
std::string levelTag(std::int64_t refine_level) {
    constexpr std::array kTags{"<w>", "<g>", "<b>", "<p>", "<j>"};
    return kTags[std::clamp<std::int64_t>((refine_level - 1) / 2, 0, std::ssize(kTags) - 1)];
}

// Empty when the type is not listed, which callers tell apart from a listed value of 0.
std::optional<int> valueOf(const Base_pb::AttributeAddList& attributes, int type) {
    const auto found = std::ranges::find(attributes.list(), type, &Base_pb::AttributeAdd::type);
    return found == attributes.list().end() ? std::nullopt : std::optional(found->value());
}

void showLevel(Ref<Node> stars, std::int64_t level) {
    const bool counted = level > kMostSingleStars;
    stars->child("icon")->visible(counted);
    stars->child<Text>("num")->setRich(counted ? "<p>" + J(" ", "x", level) : "");
    // Centres the row of stars on the node: 3 stars stand at -29.5, 0 and 29.5, and 2 at -14.75
    // and 14.75. Above five, the icon and a number replace them; at level 0 nothing is drawn.
    for (std::int64_t i = 0; !counted && i < level; ++i) {
        const auto star = make<Sprite>("#ui/public/zi_star.png");
        helper::layout::addChildCenter(stars, star->name("small_star").scale(0.5),
                                       {kStarStep * (i - (level - 1) / 2.0), 0});
    }
}

// Attribute types count from 1, the stems from 0: type 2 at quality 4 reads the column of the
// second stem with "_4". A missing row, an unknown type or a cell without an integer counts as no
// bonus.
int slotBonus(const EquipPosUpRow& slot_level, int type, int quality) {
    const auto& stems = GameConfig::ATTR_NAME7;
    if (!slot_level || type < 1 || type > std::ssize(stems)) return 0;
    return slot_level->cell("{}_{}", stems[type - 1], quality).integerOr(0);
}

}  // namespace

EquipPop::EquipPop() : ShiningPop("EquipPop.csb") {
    name("EquipPop");
}

EquipPop::EquipPop(const Item& before) : EquipPop() {
    const auto& info = before.equip_info();
    // Wide, as the next level is shown too.
    const std::int64_t level = info.refine_lv();
    showLevel(showItem("equip_1", before.item_id())->child("star"), level);
    showLevel(showItem("equip_2", before.item_id())->child("star"), level + 1);
    for (const auto& next : info.attrs_next().list()) {
        // The rows follow the next level's list, and the old value is looked up for each type. A
        // value in attrs_close wins over the open one, and a type found in neither shows 0.
        // Without an open value the left side is grey: a type with 30 in attrs_close alone reads
        // +30 in grey.
        const int open_value = valueOf(info.attrs(), next.type()).value_or(0);
        const int value = valueOf(info.attrs_close(), next.type()).value_or(open_value);
        const auto tag = open_value == 0 ? kGrey : levelTag(level);
        addRow(tag + attributeName(next.type()) + tag + J("(Lv.", level, ")", ":", " ", "+", value),
               levelTag(level + 1) + J("(Lv.", level + 1, ")", ":", " ", "+", next.value()));
    }
}

EquipPop::EquipPop(const Item& before, const Item& after, const EquipPosUpRow& slot_level) : EquipPop() {
    main_node->child<Image>("comm_get_reward")->texture("#ui/font/jinjie chengg.png");
    for (const auto& [side, item_id] :
         {std::pair("equip_1", before.item_id()), std::pair("equip_2", after.item_id())}) {
        const auto item = csv<ItemRow>(item_id);
        const auto node = showItem(side, item_id);
        node->child("star")->hide();
        helper::logic::setQualityName(node->child<Text>("name"), item->name(), item->quality());
    }
    addBaseRows(before.item_id(), after.item_id(), slot_level);
    const auto& info = before.equip_info();
    // Both calls read the old record: first the open attributes in the colour of their level, then
    // the closed ones in grey.
    addRandomRows(info, info.attrs(), levelTag(info.refine_lv()));
    addRandomRows(info, info.attrs_close(), kGrey);
}

// Returns the side's node, not the icon, so that the caller can go on to its stars or name.
Ref<Node> EquipPop::showItem(std::string_view side, int item_id) {
    const auto node = main_node->child(side);
    helper::layout::addChildCenter(node, helper::component::createItemIcon(item_id)->scale(0.8));
    return node;
}

void EquipPop::addBaseRows(int old_id, int new_id, const EquipPosUpRow& slot_level) {
    for (const auto* ending : {"", "_2"}) {
        // The type comes from the old item and names both columns, so the two items are taken to
        // have the same base attributes in the same order.
        const int type = csv<EquipRow>(old_id)->cell("base_attr{}", ending).integer();
        const auto value = [&](int id) { return csv<EquipRow>(id)->cell("base_attr_value{}", ending).integer(); };
        const auto figures = [&](int id) {
            // Each side uses its own item's quality, so the slot bonus can differ though the
            // slot's row is the same.
            const int quality = csv<ItemRow>(id)->quality();
            return J("+", value(id)) +
                   inQualityColor(quality, "(" + J("+", slotBonus(slot_level, type, quality)) + ")");
        };
        // A row needs a value on both sides; an unused second attribute at 0 is skipped.
        if (value(old_id) > 0 && value(new_id) > 0) {
            addRow("<o>" + attributeName(type) + figures(old_id), "<o>" + figures(new_id));
        }
    }
}

void EquipPop::addRandomRows(const LogicMsg_pb::EquipInfo& info, const Base_pb::AttributeAddList& attributes,
                             const std::string& tag) {
    for (const auto& attribute : attributes.list()) {
        // An attribute with no entry for the next quality still gets its row, with no figure on
        // the right.
        const auto next = valueOf(info.attrs_next_quality(), attribute.type());
        addRow(
            tag + attributeName(attribute.type()) + tag + J("(Lv.", info.refine_lv(), ")", " ", "+", attribute.value()),
            tag + (next ? J(" ", "+", *next) : ""));
    }
}

void EquipPop::addRow(const std::string& before, const std::string& after) {
    const auto list = main_node->child<ListView>("list");
    const auto row = list->pushItem();
    // The count already includes the new row, so rows 1, 3 and 5 get the background.
    row->child("bg")->visible(list->itemCount() % 2 == 1);
    row->child<Text>("text1")->setRich(before);
    row->child<Text>("text2")->setRich(after);
}

}  // namespace korvane
