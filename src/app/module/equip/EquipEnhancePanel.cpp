/*
 * Draws a slot's enhancement as two cards, the left with the bonus at the present level and the
 * right with the bonus one level up, and the price beneath. A missing cost marks the last level,
 * where the right card says so and both buttons are disabled. Each draw keeps the gains it worked
 * out, and a later draw after a reply lets them rise beside the left values. The panel must
 * therefore have been drawn before the step whose gains are to be shown.
 */
#include "app/module/equip/EquipEnhancePanel.h"

#include "app/comm/EquipRules.h"
#include "app/component/PropertyView.h"
#include "app/config/Lang.h"
#include "app/csv/rows/EquipRow.h"
#include "app/global/ItemManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/module/equip/WorkshopParts.h"
#include "engine/widget/Button.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {

using LogicMsg_pb::ItemInfo;
using namespace workshop;

void EquipEnhancePanel::draw(const ItemInfo& piece, int slot, int level, bool after_reply, bool automatic) {
    const int quality = EquipRules::qualityOf(piece.item_id());
    const auto tag = qualityTag(piece.item_id());
    const auto cost = EquipRules::enhanceCost(slot, level);
    // Without a cost there is no further level. `cost` may be dereferenced only below the early
    // return that this flag guards.
    const bool last = !cost;
    bg->child<Text>("text_title")->setRich(tag + nameOf(piece.item_id()));
    bg->child<Text>("img_left/equip/equip_pos/title")
        ->setRich(fmt::format("<o>{}{}Lv.{}", LANG("GUN_TEXT_ENHANCE"), tag, level));
    const auto panel = bg->child("panel_up");
    const auto row = csv<EquipRow>(piece.item_id());
    // Collected apart from `base_gains`, because the left card still reads the gains of the
    // previous draw while this one runs.
    std::vector<int> gains;
    for (const auto* side : {"img_left", "img_right"}) {
        const bool right = std::string_view(side) == "img_right";
        const auto card = panel->child<Widget>(side);
        showPiece(card, tag, piece.item_id());
        card->child<Text>("up")->setRich(
            fmt::format("{}{}Lv.{}", LANG("EQUIP_ENHANCE_LEVEL"), tag, right && !last ? level + 1 : level));
        const auto list = freshList(card, right);
        list->pushText(LANG("BASE_ATTRS"), {.marker = true});
        if (!row) continue;
        // Counts used attributes only, and starts anew for each card, so it matches the order in
        // which the right card stores gains.
        int attribute_index = 0;
        for (const auto& [type, value] : {std::pair{row->base_attr(), row->base_attr_value()},
                                          std::pair{row->base_attr_2(), row->base_attr_value_2()}}) {
            if (type == 0) continue;
            const int now = EquipRules::slotBonus(slot, level, type, quality);
            const auto name = "<o>" + helper::logic::attributeName(type);
            if (!right) {
                RowOptions line{.value = RowText(fmt::format("<w>{}{}(+{})", value, tag, now)), .stripe = true};
                // The gain rises beside the value on the side where its text starts; the pop writes its own plus.
                if (after_reply && attribute_index < std::ssize(base_gains) && base_gains[attribute_index] > 0) {
                    line.pop = std::to_string(base_gains[attribute_index]);
                    line.pop_side = helper::action::leadingSide();
                }
                list->pushText(name, line);
            } else if (last) {
                list->pushText(tag + LANG("EQUIP_UP_MAX"), {.stripe = true});
            } else {
                const int next = EquipRules::slotBonus(slot, level + 1, type, quality);
                list->pushText(name, {.value = RowText(fmt::format("<w>{}{}(+{})", value, tag, next)), .stripe = true});
                // With bonuses of 12 now and 15 next, 3 is stored; after the step the left card
                // shows 15 with 3 rising beside it.
                gains.push_back(next - now);
            }
            ++attribute_index;
        }
    }
    base_gains = std::move(gains);
    const auto bar = panel->child("panel_buttom");
    const auto res = bar->child<ListView>("list_res");
    // Emptied before the early return, so that no price of the previous level stays on show at the
    // last one.
    res->removeAllItems();
    const auto one = bar->child("Button_10");
    const auto auto_button = bar->child<Button>("Button_11");
    bar->child("Image_79")->visible(!last);
    if (last) {
        enable(one, false);
        enable(auto_button, false);
        return;
    }
    const auto owned_stones = state::item().getItemNum(cost->stone_id);
    res->pushItem(costIcon(1, state::player().money(), cost->money, after_reply));
    if (cost->stone_count > 0) res->pushItem(costIcon(cost->stone_id, owned_stones, cost->stone_count, after_reply));
    // The single step is disabled during an automatic run, while the other button stays enabled so
    // that the run can be stopped.
    enable(one, !automatic);
    enable(auto_button, true);
}

// Touches the two buttons only; cards, prices and stored gains stay as the last `draw` left them.
void EquipEnhancePanel::showAutomatic(bool on) {
    const auto bar = bg->child("panel_up/panel_buttom");
    bar->child<Button>("Button_11")->title(LANG(on ? "GUN_AUTO_ENHANCE_STOP" : "GUN_AUTO_ENHANCE"));
    enable(bar->child("Button_10"), !on);
}

}  // namespace korvane
