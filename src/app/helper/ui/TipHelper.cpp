/*
 * Builds tooltip texts as markup strings, piece by piece from the config tables. `item` decides
 * how much a tip holds: a name and description for plain items, and for equipment the attribute
 * lines, then the set's bonuses, then the random attributes of the player's own copy.
 * `randomBlock` and `getSuitAttrs` return an empty string where there is nothing to show, so their
 * results can be joined without a check.
 */
#include "app/helper/ui/TipHelper.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "app/comm/EquipRules.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/EquipRow.h"
#include "app/csv/rows/EquipSuitRow.h"
#include "app/global/ItemManager.h"
#include "app/global/State.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/protobuf/config/ConfigEnums.pb.h"
#include "app/text/MyString.h"

namespace korvane::helper::tip {
namespace {

using logic::attributeName;

enum EquipType { kBaseAttributes = 1, kSpecialAttributes };

constexpr double kEquipWidth = 360;
constexpr double kSuitWidth = 560;

std::string indent() {
    return std::string(ISLEFT() ? 18 : 9, ' ');
}

/// The right-to-left edition sets a line from its end, so it needs the colour once more.
std::string repeated(std::string tag) {
    return ISLEFT() ? "" : tag;
}

std::string nameLine(const ItemRow& item) {
    const auto name = logic::inQualityColor(item->quality(), item->name());
    // The desktop adds the id for those who edit the tables, marked so that nobody takes it for a count.
    return config().platform == Platform::Desktop ? fmt::format("{} <gb>#{}", name, item->item_id()) : name;
}

std::string attributeLines(const EquipRow& equip) {
    std::vector<std::string> lines;
    const auto add = [&](int type, int value, bool percent = false) {
        // A slot with a type or value of 0 or less gives no line. Percentages are stored in
        // hundredths, so 250 is shown as 2.5 with a percent sign.
        if (type <= 0 || value <= 0) return;
        lines.push_back(J(indent(), attributeName(type), "+", percent ? value / 100.0 : value, percent ? "%" : ""));
    };
    if (equip->type() == kBaseAttributes) {
        add(equip->base_attr(), equip->base_attr_value());
        add(equip->base_attr_2(), equip->base_attr_value_2());
    } else {
        add(equip->special_absolute_type1(), equip->special_absolute_value1());
        add(equip->special_absolute_type2(), equip->special_absolute_value2());
        for (const int slot : {1, 2, 3, 4}) {
            add(equip->cell("special_type{}", slot).integer(), equip->cell("special_value{}", slot).integer(), true);
        }
    }
    if (!ISLEFT()) std::ranges::reverse(lines);
    return fmt::format("{}", fmt::join(lines, "<|>"));
}

std::string suitBlock(int suit_id) {
    auto text = repeated("<j>") + "<j>" + LANG("EQUIP_TAO_PROPERTY_2");
    // Nine bonuses at most: three numbers for each count of pieces. A missing bonus adds only its
    // two spaces.
    for (const int count : {2, 3, 4}) {
        text += "<|>" + indent();
        for (const int number : {1, 2, 3}) text += getSuitAttrs({suit_id, count, number}) + "  ";
    }
    return text;
}

std::string randomBlock(int item_id) {
    // The items are asked for only after login; before it the empty record counts as not owned.
    const auto owned = state::loggedIn() ? state::item().getItem(item_id) : Record<ItemManager::Stack>();
    if (!owned) return "";
    const auto& info = owned->equip_info();
    if (info.attrs().list().empty() && info.attrs_close().list().empty()) return "";
    const auto lines = [&](const Base_pb::AttributeAddList& attributes, const char* tag) {
        std::string text;
        for (const auto& attribute : attributes.list()) {
            // The level is that of the whole item, so it is the same on each line.
            const auto level = fmt::format("(Lv.{})", info.refine_lv());
            text += "<|><|>" + J(indent(), tag + J(attributeName(attribute.type()), level, "+", attribute.value()));
        }
        return text;
    };
    return repeated("<j>") + "<|><|><j>" + J(LANG("RANDOM_PROPERTY"), ":", "   ") + lines(info.attrs(), "<g>") +
           "<|><|>" + lines(info.attrs_close(), "<gr>");
}

}  // namespace

BubbleContent description(const ItemRow& item) {
    return {nameLine(item) + "<|> <|><w>" + item->des1()};
}

BubbleContent item(int item_id) {
    const auto row = csv<ItemRow>(item_id);
    if (row->item_type() != ConfigMsg_pb::ITEM_TYPE_EQUIP &&
        row->item_type() != ConfigMsg_pb::ITEM_TYPE_EQUIP_SPECIAL) {
        return description(row);
    }
    BubbleContent tip{nameLine(row) + "<|><w>"};
    const auto equip = csv<EquipRow>(item_id);
    // Equipment without a row or of another type shows its name alone, and sets no width.
    if (!equip || (equip->type() != kBaseAttributes && equip->type() != kSpecialAttributes)) return tip;

    tip.text += "<|> <|>" + repeated("<w>") + LANG("EQUIP_POP_DESC", {{"value", attributeLines(equip)}});
    const auto suit_id = EquipRules::suitOf(item_id);
    if (suit_id) tip.text += suitBlock(*suit_id);
    tip.text += randomBlock(item_id);
    // A line of the set block holds up to three bonuses side by side, hence the wider bubble.
    tip.width = suit_id ? kSuitWidth : kEquipWidth;
    return tip;
}

std::string getSuitAttrs(const SuitBonus& bonus) {
    const auto suit = csv<EquipSuitRow>(bonus.suit_id);
    // Count 3 and number 2 read "count3_2", "count3_2_value" and "count3_2_percent"; the quality
    // bonus for count 4 reads "quality4" and "quality4_value".
    const auto column =
        bonus.special ? fmt::format("quality{}", bonus.count) : fmt::format("count{}_{}", bonus.count, bonus.number);
    const int type = suit->cell(column).integerOr(0);
    // A cell without a type means that there is no such bonus, and its value is then not read.
    if (type == 0) return "";
    const int value = suit->cell(column + "_value").integer();
    const std::string green = ISLEFT() ? "<g>" : "<g-2>";
    // A numbered bonus begins with the green tag even when `tagged` is off; a quality bonus then
    // gets no colour tag here.
    const auto tag = bonus.tagged ? green : "";
    const auto name = tag + attributeName(type) + tag;
    if (bonus.special)
        return tag + LANG(fmt::format("EQUIP_SUIT_SPECIAL_TITLE_{}", bonus.count)) + name + J("+", value);
    return green + LANG("EQUIP_SUIT_TITLE2", {{"num", bonus.count}}) + name +
           logic::bonusText(value, suit->cell(column + "_percent").integer());
}

}  // namespace korvane::helper::tip
