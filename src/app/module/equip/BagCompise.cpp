/*
 * Builds two property columns for a pair of items and slides them in from both sides. onEnter does
 * all of it: the left item's row gives the slot, the slot decides between the layout for regular
 * pieces and the one for accessories, and equip_display::compare supplies the lines of the right
 * column with their differences. The left column is read from the worn item itself and carries no
 * differences. The helpers turn numbers into text and put the candidate's random lines in order.
 */
#include "app/module/equip/BagCompise.h"

#include <algorithm>
#include <cmath>

#include "app/comm/EquipRules.h"
#include "app/component/PropertyView.h"
#include "app/config/Lang.h"
#include "app/csv/CSVTables.h"
#include "app/csv/rows/EquipRow.h"
#include "app/csv/rows/ItemRow.h"
#include "app/face/Layouts.h"
#include "app/global/HeroManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/module/equip/EquipDisplay.h"
#include "engine/action/Actions.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using equip_display::CompareLine;
using LogicMsg_pb::ItemInfo;

constexpr double kSlideIn = 0.5;
constexpr double kSlideFrom = 500;

// Cuts toward zero rather than rounding, so 12.9 gives "12" and -12.9 gives "-12". The value has
// to fit a 64-bit integer.
std::string whole(double value) {
    return std::to_string(static_cast<std::int64_t>(std::trunc(value)));
}

// Whole values go through whole; the others get two decimals and lose their trailing zeros, so
// 12.5 becomes "12.50" and then "12.5", while 12.25 keeps both digits.
std::string exact(double value) {
    if (value == std::floor(value)) return whole(value);
    auto text = fmt::format("{:.2f}", value);
    while (text.back() == '0') text.pop_back();
    return text;
}

// An id without an ItemRow clears the title instead of leaving the layout's own text in place.
void setTitle(Ref<Node> side, int item_id) {
    const auto item = csv<ItemRow>(item_id);
    side->child<Text>("bg/title/text")
        ->setRich(item ? helper::logic::inQualityColor(item->quality(), item->name()) : std::string());
}

/// The random and special lines of the candidate, the greatest gain first.
std::vector<CompareLine> randomLines(const equip_display::CompareSide& side) {
    std::vector<CompareLine> lines;
    // Group 0 is left out, as it holds the base attributes, which onEnter lists apart for a
    // regular piece.
    for (int g = 1; g < 3; ++g) {
        for (const auto& [type, line] : side.groups[g]) lines.push_back(line);
    }
    // The sort is stable, so lines with equal gains keep the order in which they were collected:
    // gains of 5, -2 and 5 come out as 5, 5, -2, with the first 5 still ahead. Losses end up at
    // the bottom.
    std::ranges::stable_sort(lines, [](const CompareLine& a, const CompareLine& b) { return a.add > b.add; });
    return lines;
}

}  // namespace

BagCompise::BagCompise(Options given) : options(std::move(given)) {
    name("BagCompise");
    root = Layouts::loadJson(*this, "BagCompise.csb");
}

void BagCompise::onEnter() {
    PopupLayer::onEnter();
    const auto hero = state::hero().getHero(options.hero_id);
    const auto row = csv<EquipRow>(options.left.item_id());
    // The worn item alone decides the slot, and the candidate is taken to share it. A missing row
    // gives slot 0, which is not regular and so leads to the accessory branch.
    const int slot = row ? row->equip_pos() : 0;
    const bool regular = slot >= 1 && slot <= EquipRules::kRegularSlots;
    // Falls back to 0 when the hero's record is missing or the slot is not a regular one.
    const int level = hero && regular ? EquipRules::slotLevel(*hero, slot) : 0;
    const auto result = equip_display::compare(options.left, options.right, level);

    const auto left_side = root->child("panel_left");
    const auto right_side = root->child("panel_right");
    setTitle(left_side, options.left.item_id());
    setTitle(right_side, options.right.item_id());
    const auto left = PropertyView::replace(left_side->child("bg/panel"));
    const auto right = PropertyView::replace(right_side->child("bg/panel"));
    // An id without a row yields quality 0, so its name is then looked up under QUALITY_NAME_0.
    const auto quality = [](int item_id) { return csv<ItemRow>(item_id) ? csv<ItemRow>(item_id)->quality() : 0; };

    if (regular) {
        left->pushText(LANG("EQUIP_TITLE_1") + LANG("BAG_COMPISE_TEXT_2"), {.marker = true});
        left->pushText(fmt::format("{}<w> Lv.{}", LANG("EQUIP_SCORE_2"), options.left.use_level()), {.stripe = true});
        left->pushText(fmt::format("{} {}", LANG("EQUIP_SCORE_3"),
                                   LANG(fmt::format("QUALITY_NAME_{}", quality(options.left.item_id())))));
        left->pushText(LANG("BASE_ATTRS"), {.marker = true});
        // The worn piece lists its row's base attributes as the row has them, the first on a stripe.
        for (const auto& attr : equip_display::baseAttributes(options.left, slot, level)) {
            left->pushText(fmt::format("<o>{}: <w>{}", helper::logic::attributeName(attr.type), exact(attr.value)),
                           {.stripe = attr.place == 1});
        }
        left->pushText(LANG("RANDOM_PROPERTY"), {.marker = true});
        const auto tag = equip_display::levelTag(options.left.equip_info().refine_lv());
        int i = 0;
        for (const auto& attr : options.left.equip_info().attrs().list()) {
            left->pushText(fmt::format("{}{}{}:{}", tag, helper::logic::attributeName(attr.type()), tag, attr.value()),
                           {.stripe = ++i % 2 == 1});
        }
        // These values are stored in hundredths of a percent, hence the division: 1250 is shown as
        // 12.5%.
        for (const auto& attr : options.left.equip_info().attrs_percent().list()) {
            left->pushText(fmt::format("{}{}{}:{}%", tag, helper::logic::attributeName(attr.type()), tag,
                                       exact(attr.value() / 100.0)),
                           {.stripe = ++i % 2 == 1});
        }

        right->pushText(LANG("EQUIP_TITLE_1") + LANG("BAG_COMPISE_TEXT_3"), {.marker = true});
        // The limit is the player's level, not the hero's. Exceeding it only turns the number red;
        // the candidate is still compared in full.
        const bool too_high = options.right.use_level() > state::player().level();
        right->pushText(
            fmt::format("{} {}Lv.{}", LANG("EQUIP_SCORE_2"), too_high ? "<r>" : "<w>", options.right.use_level()),
            {.stripe = true});
        right->pushText(fmt::format("{}: {}", LANG("EQUIP_SCORE_3"),
                                    LANG(fmt::format("QUALITY_NAME_{}", quality(options.right.item_id())))));
        right->pushText(LANG("BASE_ATTRS"), {.marker = true});
        for (const auto& [type, line] : result.right.groups[0]) {
            right->pushText(
                fmt::format("<o>{}: <w>{}", helper::logic::attributeName(type), whole(line.num)),
                {.value = RowText(equip_display::differenceText(line.add, false)), .stripe = type % 2 == 1});
        }
        right->pushText(LANG("RANDOM_PROPERTY"), {.marker = true});
        // Counting starts over, so the candidate's first random line is striped however many lines
        // the left column has.
        i = 0;
        for (const auto& line : randomLines(result.right)) {
            // Here the tag follows each line's own lv, whereas the left column uses one tag, from
            // the piece's refine level, for its whole list.
            const auto tag_of = equip_display::levelTag(line.lv);
            const bool percent = line.kind == 3;
            right->pushText(
                fmt::format("{}{}{}:{}{}", tag_of, helper::logic::attributeName(line.type), tag_of, whole(line.num),
                            percent ? "%" : ""),
                {.value = RowText(equip_display::differenceText(line.add, percent)), .stripe = ++i % 2 == 1});
        }
    } else {
        left->pushText(LANG("BASE_ATTRS") + LANG("BAG_COMPISE_TEXT_2"), {.marker = true});
        // The worn accessory lists its row's flat bonuses and then its percent ones, each striped by its column.
        for (const auto& attr : equip_display::specialAttributes(options.left)) {
            left->pushText(fmt::format("<o>{}: <w>{}{}", helper::logic::attributeName(attr.type), exact(attr.value),
                                       attr.kind == 3 ? "%" : ""),
                           {.stripe = attr.place % 2 == 1});
        }
        right->pushText(LANG("BASE_ATTRS") + LANG("BAG_COMPISE_TEXT_3"), {.marker = true});
        int i = 0;
        // Groups 1 and 2 fill the whole column for an accessory, without level tags and without a
        // separate base block.
        for (const auto& line : randomLines(result.right)) {
            const bool percent = line.kind == 3;
            right->pushText(
                fmt::format("<o>{}: <w>{}{}", helper::logic::attributeName(line.type), whole(line.num),
                            percent ? "%" : ""),
                {.value = RowText(equip_display::differenceText(line.add, percent)), .stripe = ++i % 2 == 1});
        }
    }
    // The resting places are computed before either side moves, because pos is overwritten just
    // below. Each is the current position shifted 10 outward and 20 down. The sides then start 500
    // further out, so a left side that rests at x 200 starts at -300, and backOut carries them
    // slightly past the resting place before they settle.
    const Vec2 left_home = left_side->pos() + Vec2(-10, -20);
    const Vec2 right_home = right_side->pos() + Vec2(10, -20);
    left_side->pos(left_home - Vec2(kSlideFrom, 0));
    right_side->pos(right_home + Vec2(kSlideFrom, 0));
    left_side->run(act::ease(act::moveTo(kSlideIn, left_home), easing::backOut));
    right_side->run(act::ease(act::moveTo(kSlideIn, right_home), easing::backOut));
}

}  // namespace korvane
