/*
 * Writes the details of a regular piece or an accessory into a property list, as seen for one
 * hero. The two fill functions append rows from top to bottom, so the caller empties the list
 * beforehand. Both use getSuit to find the suit and then add a block cloned from the layout's
 * templates, which stay unchanged for the next call. The line builders return marked-up text, and
 * an empty string from the suit ones means there is no such bonus. Nothing is kept between calls:
 * the tables and the hero's record are read anew.
 */
#include "app/module/equip/EquipDetail.h"

#include <algorithm>
#include <array>

#include "app/comm/EquipRules.h"
#include "app/component/PropertyView.h"
#include "app/config/Lang.h"
#include "app/csv/CSVTables.h"
#include "app/csv/rows/EquipRow.h"
#include "app/csv/rows/EquipSuitRow.h"
#include "app/csv/rows/ItemRow.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/module/equip/EquipDisplay.h"
#include "app/text/Markup.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane::equip_detail {
namespace {

using LogicMsg_pb::ItemInfo;
using LogicMsg_pb::MercenaryInfo;

// Serves two purposes: the places for members in a regular suit's block, and the highest number of
// worn pieces that bonus lines are looked up for.
constexpr int kSuitMembersShown = 4;
constexpr int kAccessoryMembers = 2;
constexpr int kSuitBonuses = 3;
constexpr int kTiers = 4;
constexpr int kRefineStars = 9;
/// From refine level 10 the first stars turn into hexagons, one a level.
constexpr int kHexFrom = 10;
constexpr Size kDetailWithSuit{393, 500};
/// A member's name bubble is as wide as this, and as high as its name.
constexpr double kNameBubbleWidth = 200;
/// A bonus not yet reached is grey, but light enough to read on the panel's dark ground.
constexpr Color kUnreached{140, 140, 140};
constexpr double kMemberX = 55;
constexpr double kMemberStep = 85;
constexpr double kMemberY = 39;
constexpr double kMemberScale = 0.8;
constexpr double kLineStep = 32;

constexpr std::array kTierStars{"ui/public/green_star.png", "ui/public/blue_star.png", "ui/public/zi_star.png",
                                "ui/public/hex_star.png"};

// Whole percentages lose their decimals: 1200 becomes 12%, while 1250 becomes 12.5%.
std::string percentText(int hundredths) {
    const double value = hundredths / 100.0;
    return value == static_cast<int>(value) ? std::to_string(static_cast<int>(value)) + "%" : fmt::format("{}%", value);
}

// Regular pieces come from the hero's list, while the two accessories have fields of their own,
// where 0 means nothing is worn.
std::vector<int> wornItems(const MercenaryInfo& hero) {
    std::vector<int> worn;
    for (const auto& piece : hero.equip_list().list()) worn.push_back(piece.item_id());
    for (const int accessory : {hero.equip_special_1(), hero.equip_special_2()}) {
        if (accessory > 0) worn.push_back(accessory);
    }
    return worn;
}

/// A copy of the block's member cell with the item's icon: greyed, with its `que` mark, while the hero lacks it.
Ref<Widget> memberIcon(const Ref<Widget>& cell_model, int item_id, bool grey) {
    const auto cell = clone(cell_model);
    cell->show();
    const auto icon = helper::component::createItemIcon(item_id);
    icon->scale(kMemberScale).pos(cell->size().center());
    cell->addChild(icon);
    const auto item = csv<ItemRow>(item_id);
    bubble(icon, {.text = "<w>" + (item ? item->name() : std::string()), .width = kNameBubbleWidth});
    // Touch stays on for a greyed icon, so the name bubble can still be opened for a piece the
    // hero lacks.
    gray(icon, grey, {.touch = true});
    cell->child("que")->visible(grey);
    return cell;
}

/// The block of a suit: its members, those worn in colour, and its bonus lines under them.
void pushSuitBlock(PropertyView& list, const Templates& templates, const SuitOf& suit, const MercenaryInfo& hero,
                   bool of_accessories) {
    // A caller without the block's template gets the rest of the details and no suit block.
    if (!templates.suit_block) return;
    const auto block = clone(templates.suit_block);
    block->show();
    block->child<Text>("label_tao")->setRich("<o>" + LANG("EQUIP_TAO_PROPERTY_2"));
    const auto members_row = block->child<Widget>("list_res");
    const auto cell_model = members_row->child<Widget>("img_item");
    // The sample cell leaves the row so that it is not drawn beside its copies; the reference held
    // here keeps it alive for cloning.
    cell_model->removeFromParent();
    const int shown = of_accessories ? kAccessoryMembers : kSuitMembersShown;
    const auto place = [&](Ref<Widget> icon, int i) {
        // Places count from 1, so the icons stand at x 55, 140, 225 and 310.
        icon->pos({kMemberX + (i - 1) * kMemberStep, kMemberY});
        icon->name(fmt::format("equip{}", i));
        members_row->addChild(icon);
    };
    // First every shown place gets a grey icon, in the order of the suit's list. The loop below
    // then swaps in the worn pieces by slot, so the two agree only if the table lists a suit's
    // members in slot order.
    for (int i = 1; i <= std::min<int>(shown, std::ssize(suit.members)); ++i)
        place(memberIcon(cell_model, suit.members[i - 1], true), i);
    for (const int worn : wornItems(hero)) {
        if (std::ranges::find(suit.members, worn) == suit.members.end()) continue;
        // Accessory slots follow the regular ones, so subtracting their number gives places 1 and
        // 2.
        const int at = of_accessories ? EquipRules::slotOf(worn) - EquipRules::kRegularSlots : EquipRules::slotOf(worn);
        if (at < 1 || at > shown) continue;
        // The grey icon has the same name and position, and would stay under the coloured one if
        // it were not removed.
        if (const auto old = members_row->child(fmt::format("equip{}", at))) old->removeFromParent();
        place(memberIcon(cell_model, worn, false), at);
    }

    std::vector<std::pair<std::string, bool>> lines;
    if (of_accessories) {
        // The tier stays 0, with no line lit, unless both accessories belong to this suit. The
        // weaker one then decides: qualities 35 and 21 give 3 and 2, so the tier is 2 and the
        // lines of tiers 1 and 2 are lit.
        int tier = 0;
        const int first = hero.equip_special_1(), second = hero.equip_special_2();
        const auto member = [&](int id) { return std::ranges::find(suit.members, id) != suit.members.end(); };
        if (member(first) && member(second)) {
            const auto quality = [](int id) { return csv<ItemRow>(id) ? csv<ItemRow>(id)->quality() / 10 : 0; };
            tier = std::min(quality(first), quality(second));
        }
        for (int t = 1; t <= kTiers; ++t) lines.emplace_back(tierLine(suit.id, t, t <= tier), t <= tier);
    } else {
        // Bonuses start at two worn pieces and add up: with three worn, the lines for 2 and 3 are
        // lit and those for 4 stay grey.
        for (int n = 2; n <= kSuitMembersShown; ++n) {
            for (int k = 1; k <= kSuitBonuses; ++k) {
                const bool reached = n <= suit.worn;
                auto text = suitLine(suit.id, n, k, reached);
                if (!text.empty()) lines.emplace_back(std::move(text), reached);
            }
        }
    }
    // Held by reference, because the first copy takes over the name text_item_1 while the sample
    // is still in the block.
    const auto model = block->child<Widget>("text_item_1");
    double y = model->pos().y;
    int count = 0;
    for (const auto& [text, reached] : lines) {
        // Skipped before the counter and y move on, so a missing bonus leaves neither a gap nor a
        // break in the stripes.
        if (text.empty()) continue;
        const auto line = clone(model);
        line->show();
        line->name(fmt::format("text_item_{}", ++count));
        line->pos({model->pos().x, y});
        y -= kLineStep;
        const auto label = line->child<Text>("text");
        if (reached) {
            label->setRich(text);
        } else {
            // Set as plain text, where tags would be shown as they stand; this is why unreached
            // lines are built without them.
            label->text(text);
            label->color(kUnreached);
        }
        line->child("img")->visible(count % 2 == 1);
        block->addChild(line);
    }
    model->removeFromParent();
    list.pushCenterNode(block);
}

}  // namespace

// A piece outside any suit gives an empty result, which callers recognise by an id that is not
// above 0. The worn count is taken from the hero's suit list, not counted from the pieces, and
// keeps its default if the suit has no entry there.
SuitOf getSuit(int item_id, const MercenaryInfo& hero) {
    const auto id = EquipRules::suitOf(item_id);
    if (!id) return {};
    SuitOf suit{.id = *id, .members = csv<EquipSuitRow>(*id)->equips()};
    for (const auto& entry : hero.suit_list().array()) {
        if (entry.id() == *id) suit.worn = entry.value();
    }
    return suit;
}

// Reads one bonus from columns named by both numbers, such as count2_1, count2_1_value and
// count2_1_percent. A missing suit or an unused attribute cell gives an empty string.
std::string suitLine(int suit_id, int worn, int bonus, bool rich) {
    const auto row = csv<EquipSuitRow>(suit_id);
    if (!row) return "";
    const int attribute = row->cell("count{}_{}", worn, bonus).integerOr(0);
    if (attribute <= 0) return "";
    const int value = row->cell("count{}_{}_value", worn, bonus).integerOr(0);
    const int percent = row->cell("count{}_{}_percent", worn, bonus).integerOr(0);
    // A flat value wins over a percentage. Without one, the percentage is read in hundredths, so
    // 500 is shown as 5%.
    const auto amount = value > 0 ? std::to_string(value) : percentText(percent);
    const std::string tag = rich ? "<g>" : "";
    // The tag is repeated before each part, so a part starts in green even if the text before it
    // changed the colour.
    return tag + LANG("EQUIP_SUIT_TITLE", {{"num", worn}}) + tag + helper::logic::attributeName(attribute) + tag + "+" +
           amount;
}

// The accessories' counterpart of suitLine: one bonus per tier, with a flat value and no
// percentage.
std::string tierLine(int suit_id, int tier, bool rich) {
    const auto row = csv<EquipSuitRow>(suit_id);
    if (!row) return "";
    const int attribute = row->cell("quality{}", tier).integerOr(0);
    if (attribute <= 0) return "";
    const int value = row->cell("quality{}_value", tier).integerOr(0);
    const std::string tag = rich ? "<g>" : "";
    return tag + LANG(fmt::format("EQUIP_SUIT_SPECIAL_TITLE_{}", tier)) + tag +
           helper::logic::attributeName(attribute) + tag + "+" + std::to_string(value);
}

// Returns the name and the value as separate texts. A value of 120 with a bonus of 30 gives 120 in
// white, then the enhancement word and +30 in brackets in the quality's colour. Without a bonus,
// the value has a colour tag only on the first row.
std::pair<std::string, std::string> baseAttrLine(const std::string& name, int value, int bonus,
                                                 const std::string& quality_tag, bool first) {
    if (bonus > 0) {
        return {"<o>" + name, fmt::format("<w>{}{}({}+{})", value, quality_tag, LANG("GUN_TEXT_ENHANCE"), bonus)};
    }
    return {"<w>" + name, first ? fmt::format("<w>{}", value) : std::to_string(value)};
}

// The pictures are numbered one above the quality's tens: 21 gives 2 + 1, so light_3.
std::string qualityGlow(int quality) {
    return fmt::format("icon/state/light_{}.png", quality / 10 + 1);
}

// Qualities 10 to 49 map to the four pictures by their tens, so 35 gives the third. Outside that
// range the result is nullopt, and the caller chooses what to show.
std::optional<std::string> tierStar(int quality) {
    const int tier = quality / 10;
    if (tier < 1 || tier > std::ssize(kTierStars)) return std::nullopt;
    return kTierStars[tier - 1];
}

void fillPiece(PropertyView& list, const ItemInfo& piece, const MercenaryInfo& hero, int slot,
               const Templates& templates) {
    const auto item = csv<ItemRow>(piece.item_id());
    const auto row = csv<EquipRow>(piece.item_id());
    // Both table rows are needed, and the check comes before the first push, so an unknown piece
    // adds nothing rather than half a card.
    if (!item || !row) return;
    // The level is the slot's, not the piece's, so a bag piece is shown with the bonus it would
    // have once worn there.
    const int level = EquipRules::slotLevel(hero, slot);
    const auto& info = piece.equip_info();
    list.pushText(LANG("EQUIP_TITLE_1"), {.marker = true});
    if (info.refine_lv() > 0 && templates.star_row) {
        const auto stars = clone(templates.star_row);
        stars->show();
        stars->child<Text>("name")->setRich("<o>" + LANG("EQUIP_JinGong_lv"));
        for (int i = 1; i <= kRefineStars; ++i) {
            const auto light = stars->child<Image>(fmt::format("star_{}/light", i));
            // Level 4 lights stars 1 to 4. At level 11 all nine are lit and the first two are
            // hexagons, since 11 reaches i + 9 for i up to 2; at 18 the last one turns.
            light->visible(i <= info.refine_lv());
            if (info.refine_lv() >= i + kHexFrom - 1) light->texture("ui/public/hex_star.png");
        }
        list.pushCenterNode(stars);
    }
    list.pushText(LANG("EQUIP_SCORE_3"), {.value = RowText(LANG(fmt::format("QUALITY_NAME_{}", item->quality())))});
    list.pushLine();
    list.pushText(LANG("BASE_ATTRS"), {.marker = true});
    const auto tag = fmt::format("<{}>", helper::logic::getQualityRichTag(item->quality()));
    bool first = true;
    for (const auto& [type, value] : {std::pair{row->base_attr(), row->base_attr_value()},
                                      std::pair{row->base_attr_2(), row->base_attr_value_2()}}) {
        // Type 0 marks an unused pair. It is skipped before first is cleared, so the second
        // attribute takes the first row's look when it stands alone.
        if (type == 0) continue;
        const int bonus = EquipRules::slotBonus(slot, level, type, item->quality());
        const auto [name, shown] = baseAttrLine(helper::logic::attributeName(type), value, bonus, tag, first);
        list.pushText(name, {.value = RowText(shown), .stripe = first});
        first = false;
    }
    const auto suit = getSuit(piece.item_id(), hero);
    if (suit.id > 0) {
        list.pushLine();
        pushSuitBlock(list, templates, suit, hero, false);
    }
    list.pushLine();
    list.pushText(LANG("RANDOM_PROPERTY"), {.marker = true});
    int line = 0;
    for (const auto& attr : info.attrs().list()) {
        list.pushText(fmt::format("<w>{}(Lv.{}):", helper::logic::attributeName(attr.type()), info.refine_lv()),
                      {.value = RowText(fmt::format("<w>{}", attr.value())), .stripe = ++line % 2 == 1});
    }
    // These attributes follow the others in grey and without stripes, at the same refine level.
    for (const auto& attr : info.attrs_close().list()) {
        list.pushText(fmt::format("<gr>{}(Lv.{}):", helper::logic::attributeName(attr.type()), info.refine_lv()),
                      {.value = RowText(fmt::format("<gr>{}", attr.value()))});
    }
    // The notice appears only if both lists are empty; grey attributes alone are enough to leave
    // it out.
    if (info.attrs().list_size() == 0 && info.attrs_close().list_size() == 0) list.pushText(LANG("NO_PROPERTY"));
}

void fillAccessory(PropertyView& list, const ItemInfo& piece, const MercenaryInfo& hero, const Templates& templates) {
    const auto row = csv<EquipRow>(piece.item_id());
    if (!row) return;
    list.pushText(LANG("BASE_ATTRS"), {.marker = true});
    int i = 0;
    for (const auto& [type, value] : {std::pair{row->special_absolute_type1(), row->special_absolute_value1()},
                                      std::pair{row->special_absolute_type2(), row->special_absolute_value2()}}) {
        // Counted before the skip, so a stripe depends on the attribute's position in the table,
        // not on the number of rows drawn.
        ++i;
        if (value <= 0) continue;
        list.pushText("<o>" + LANG("EQUIP_TITLE_INFOR") + helper::logic::attributeName(type),
                      {.value = RowText(fmt::format("<g>+{}", value)), .stripe = i == 1});
    }
    i = 0;
    // Unlike the flat values above, these are hundredths of a percent: 150 is shown as +1.5%.
    for (const auto& [type, value] : {std::pair{row->special_type1(), row->special_value1()},
                                      std::pair{row->special_type2(), row->special_value2()},
                                      std::pair{row->special_type3(), row->special_value3()},
                                      std::pair{row->special_type4(), row->special_value4()}}) {
        ++i;
        if (value <= 0) continue;
        list.pushText("<o>" + LANG("EQUIP_TITLE_INFOR") + helper::logic::attributeName(type),
                      {.value = RowText("<g>+" + percentText(value)), .stripe = i % 2 == 1});
    }
    list.pushLine();
    const auto suit = getSuit(piece.item_id(), hero);
    // The last argument switches the block to two member places and to bonuses by tier instead of
    // by number worn.
    if (suit.id > 0) pushSuitBlock(list, templates, suit, hero, true);
}

}  // namespace korvane::equip_detail
