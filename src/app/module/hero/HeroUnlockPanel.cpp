/*
 * Draws the unlock panel for one roster entry in one of three forms: another player's hero, a
 * special hero, or a hero bought with pieces. Drawing sets text, height, piece display and button
 * afresh, so one panel can serve entry after entry. It also stores the number of missing pieces
 * for the caller to read afterwards. The list of special types is held by reference and has to
 * outlive the panel.
 */
#include "app/module/hero/HeroUnlockPanel.h"

#include <algorithm>

#include "app/comm/HeroRoster.h"
#include "app/comm/PicturePaths.h"
#include "app/config/Lang.h"
#include "app/csv/rows/ItemRow.h"
#include "app/global/ItemManager.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/helper/ui/TipHelper.h"
#include "engine/widget/Bar.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr double kUnlockHigh = 80;
constexpr double kUnlockLow = 39;

}  // namespace

bool HeroUnlockPanel::isSpecial(const HeroListRow& entry) const {
    return std::ranges::find(three_opens, entry.csv->hero_type()) != three_opens.end();
}

void HeroUnlockPanel::draw(const HeroListRow& entry) {
    const auto& row = entry.csv;
    const auto text = panel->child<Text>("text_unlock");
    const auto button = panel->child<Button>("btn_unlock");
    const auto piece = panel->child<Widget>("panel_piece");
    const auto bg = panel->child<Node>("sprite_unlock_bg");
    const auto special = std::ranges::find(three_opens, row->hero_type());
    const bool is_special = special != three_opens.end();
    std::string obtain = row->desc_open();
    // The text keys start at 2: the first type in the list reads HERO_OPEN_DESC_2, the third
    // HERO_OPEN_DESC_4.
    if (is_special) obtain = LANG(fmt::format("HERO_OPEN_DESC_{}", special - three_opens.begin() + 2));
    // Cleared first because the forms without pieces don't set it and would otherwise keep the
    // count of the hero drawn before.
    lack_piece_num = 0;
    if (other) {
        bg->size({bg->size().width, kUnlockLow});
        piece->hide();
        text->setRich(LANG("UNBLOCK"));
        button->hide();
        gray(button, true, {.touch = false});
        return;
    }
    text->setRich(obtain);
    bool can_unlock = false;
    if (!is_special) {
        bg->size({bg->size().width, kUnlockHigh});
        piece->show();
        const auto icon = piece->child<Image>("img_piece");
        icon->texture(helper::logic::getItemPath(row->piece_id())).scale(0.5);
        // Held, the piece says what it is and where it drops.
        if (csv<ItemRow>(row->piece_id())) bubble(icon, helper::tip::item(row->piece_id()));
        const auto owned = state::item().getItemNum(row->piece_id());
        // At least 1, so a count of 0 in the row neither divides by zero below nor lets the hero
        // be unlocked with no piece held.
        const int needed = std::max(1, row->piece_count());
        const auto label = piece->child<Text>("label_num");
        if (owned < needed) {
            label->text(fmt::format("{}/{}", owned, needed));
        } else {
            label->text(LANG("HERO_CAN_UNLOCK"));
        }
        // 30 pieces of 80 give 37.5; a surplus stays at 100.
        piece->child<Bar>("progress")->percent(std::min(100.0, owned * 100.0 / needed));
        can_unlock = owned >= needed;
        lack_piece_num = HeroRoster::lackPieceNum(owned, row->piece_count());
    } else {
        bg->size({bg->size().width, kUnlockLow});
        piece->hide();
        // Pieces play no part here: the button opens once the entry carries a hero id.
        can_unlock = entry.id_hero != 0;
    }
    button->show();
    gray(button, !can_unlock, {.touch = can_unlock});
}

}  // namespace korvane
