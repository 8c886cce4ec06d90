/*
 * Redraws the refine view of one piece from its record and its table row: two cards, the current
 * level at the left and the next at the right, then the costs and the button. The left card has to
 * be filled first, because the right one repeats its number of lines when there is no further
 * level. Stars and cost icons of the previous draw are removed along the way, so the same nodes
 * serve one piece after another.
 */
#include "app/module/equip/EquipRefinePanel.h"

#include "app/component/PropertyView.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/EquipRow.h"
#include "app/global/ItemManager.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/module/equip/EquipDisplay.h"
#include "app/module/equip/WorkshopParts.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr int kRefineStarsShown = 5;
constexpr double kStarGap = 35;
constexpr double kStarInset = 10;
/// Half a star's width at its scale, from the row's edge to its middle.
constexpr double kStarHalf = 14;

}  // namespace

using LogicMsg_pb::ItemInfo;
using namespace workshop;

void EquipRefinePanel::draw(const ItemInfo& piece) {
    const auto row = csv<EquipRow>(piece.item_id());
    const auto& info = piece.equip_info();
    // A piece without a table row counts as being at its last level. At level 10 of 10, next stays
    // 10 and both cards show the same level.
    const bool last = !row || row->refine_lv_max() <= info.refine_lv();
    const int next = last ? info.refine_lv() : info.refine_lv() + 1;
    const auto tag = qualityTag(piece.item_id());
    bg->child<Text>("text_title")->setRich(tag + nameOf(piece.item_id()));
    const auto panel = bg->child("panel_jin");
    const bool no_attributes = info.attrs().list_size() == 0 && info.attrs_close().list_size() == 0;
    int left_lines = 0;
    for (const auto* side : {"img_left", "img_right"}) {
        const bool right = std::string_view(side) == "img_right";
        const auto card = panel->child<Widget>(side);
        showPiece(card, tag, piece.item_id());
        const int level = right ? next : info.refine_lv();
        const auto stars = card->child("star_1");
        // Stars of an earlier draw are found by name. No draw adds more than five, so these names
        // cover them.
        for (int i = 1; i <= kRefineStarsShown; ++i) {
            if (const auto old = stars->child(fmt::format("star_{}", i))) old->removeFromParent();
        }
        const auto num = stars->child<Text>("num");
        // Up to five levels get one star each, and above that a single star stands beside the
        // number: level 7 shows one star and "x 7", level 0 shows none.
        const int drawn = level <= kRefineStarsShown ? level : 1;
        // The stars' middles lie at 24, 59 and so on up to 164 for the fifth, measured from the
        // right edge when ISLEFT() is false.
        for (int i = 1; i <= drawn; ++i) {
            const auto star = stars->add<Image>("ui/public/zi_star.png");
            // The stars run from the edge where the edition's text starts.
            const double from_start = kStarInset + kStarGap * (i - 1) + kStarHalf;
            star->name(fmt::format("star_{}", i))
                .scale(0.6)
                .pos({ISLEFT() ? from_start : stars->size().width - from_start, stars->size().height / 2});
        }
        num->visible(level > kRefineStarsShown);
        if (level > kRefineStarsShown) num->setRich(fmt::format("<p>x {}", level));

        const auto list = freshList(card, right);
        list->pushText(LANG("RANDOM_PROPERTY"), {.marker = true});
        if (no_attributes) {
            list->pushText("<o>" + LANG("EQUIP_JinGong_NEED"));
            continue;
        }
        // With no next level to show, the maximum line is repeated once for each attribute line at
        // the left, so both lists have the same length.
        if (right && last) {
            for (int i = 0; i < left_lines; ++i)
                list->pushText("<g>" + LANG("EQUIP_JinGong_MAX"), {.stripe = i % 2 == 0});
            continue;
        }
        const auto& open = right ? info.attrs_next() : info.attrs();
        const auto& closed = right ? info.attrs_next_close() : info.attrs_close();
        const auto level_tag = equip_display::levelTag(level);
        int line = 0;
        for (const auto& attr : open.list()) {
            list->pushText(fmt::format("{}{}(Lv.{}):", level_tag, helper::logic::attributeName(attr.type()), level),
                           {.value = RowText(level_tag + std::to_string(attr.value())), .stripe = line++ % 2 == 0});
        }
        // Closed attributes get no stripe but still count as lines: two open and one closed at the
        // left make three maximum lines at the right.
        for (const auto& attr : closed.list()) {
            list->pushText(fmt::format("<gr>{}(Lv.{}):", helper::logic::attributeName(attr.type()), level),
                           {.value = RowText("<gr>" + std::to_string(attr.value()))});
            ++line;
        }
        if (!right) left_lines = line;
    }
    const auto bar = panel->child("panel_buttom");
    const auto res = bar->child<ListView>("list_res");
    res->removeAllItems();
    const auto button = bar->child("Button");
    // At the last level no arrow leads on to a next one.
    panel->child("Image")->visible(!last);
    // The cost list is already emptied here, so a piece at its last level doesn't keep the costs
    // of the one drawn before.
    if (last) {
        enable(button, false);
        return;
    }
    auto& items = state::item();
    if (info.refine_stone_cost() > 0)
        res->pushItem(
            costIcon(info.refine_stone(), items.getItemNum(info.refine_stone()), info.refine_stone_cost(), false));
    if (info.refine_item_cost() > 0)
        res->pushItem(
            costIcon(info.refine_item(), items.getItemNum(info.refine_item()), info.refine_item_cost(), false));
    // The table row names the piece to spend, while the record says how many.
    if (info.refine_equip_cost() > 0 && row)
        res->pushItem(costIcon(row->refine_equip_id(), items.getItemNum(row->refine_equip_id()),
                               info.refine_equip_cost(), false));
    // Set again because an earlier draw at the last level may have disabled this button. A
    // shortage doesn't disable it here; the icons get the held and needed numbers.
    enable(button, true);
}

}  // namespace korvane
