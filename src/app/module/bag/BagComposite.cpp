/*
 * Composes a chosen number of items out of one stack. The base keeps the count and calls back:
 * showStack turns the stack into an upper bound, showCount draws the count with its cost, and
 * allowPlus may refuse a step. The constructor looks up the source's row and the row of what it
 * makes, and `is_equip`, taken from the source's tab, selects the rules for fragments. OK sends
 * the stack's item id and the count, and the reply shows the result and closes the pop-up.
 */
#include "app/module/bag/BagComposite.h"

#include "app/comm/EquipRules.h"
#include "app/config/Constants.h"
#include "app/config/Lang.h"
#include "app/csv/CSVTables.h"
#include "app/face/Router.h"
#include "app/global/ItemManager.h"
#include "app/helper/links/ItemArgs.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/widget/Button.h"
#include "engine/widget/Text.h"

namespace korvane {

// The order matters: stack() needs the finished base, and csv_target and is_equip are both read
// from csv_source.
BagComposite::BagComposite(LogicMsg_pb::ItemInfo item)
    : BagCountPopup(std::move(item), "BagComposite.csb", {.closable = true}),
      csv_source(csv<ItemRow>(stack().item_id())),
      csv_target(csv<ItemRow>(csv_source->mixture_id())),
      is_equip(csv_source->tab_type() == static_cast<int>(BagTabType::COMPISE)),
      combo(this, GameCmd_pb::ITEM_COMBO, &BagComposite::onItemComboResp) {
    name("BagComposite");
    if (csv_target) {
        showItemTop(csv_target->item_id());
        img_bg->child<Text>("label_num")->setRich(csv_target->des1());
    }
    img_bg->child<Button>("btn_cancel")->title(LANG("EQUIP_GET_TITLE"));
    // Drawn from here because the base's constructor cannot reach this class's overrides; later
    // changes of the items come through the base.
    showStack();
}

void BagComposite::showStack() {
    const int most = EquipRules::composeMax(stack().item_num(), csv_source->mixture_count());
    // A fragment's bound is at least 1, so its count is 1 even when the stack covers none.
    // Anything else may drop to 0, which onBtnOk then turns away.
    setUpper(is_equip ? std::max(most, 1) : most);
}

void BagComposite::showCount() {
    const auto input = img_bg->child<Text>("label_input");
    input->text(is_equip ? std::to_string(count()) : fmt::format("{}/{}", count(), upper()));
    // Multiplied in 64 bits, so that a large count cannot overflow: 3 pieces at 20 each show a
    // cost of 60.
    const auto cost = std::int64_t{count()} * csv_source->mixture_count();
    img_bg->child<Text>("Image_3/Text_3")
        ->setRich(LANG("BAG_COMPOSITE", {{"name", csv_source->name()}}) + LANG("BAG_COMPOSITE_2", {{"num", cost}}));
}

bool BagComposite::allowPlus(int next) {
    // Of the source, on every page but buy-back.
    const std::int64_t have_count = state::item().getItemNum(stack().item_id());
    // For a fragment that takes 20 with 50 held, going on to 3 would cost 60, so plus is refused
    // with a message. Other items pass here and are held by the upper bound alone.
    if (!is_equip || std::int64_t{next} * csv_source->mixture_count() <= have_count) return true;
    helper::pop::message(LANG("BAG_COMPOSITE_USE1"));
    return false;
}

void BagComposite::onBtnOk() {
    if (count() <= 0) return helper::pop::message(LANG("BAG_COMPOSITE_USE"));
    combo.send(PROTO<Base_pb::Int32IDValue>(stack().item_id(), count()), {}, img_bg->child<Widget>("btn_ok"));
}

// The pop-up stays beneath the ways to obtain more.
void BagComposite::onBtnCancel() {
    Router::openPopup(AccGetArgs{.item_id = stack().item_id(), .pos = 1, .num = 0, .is_equip_price = true});
}

void BagComposite::onItemComboResp(const ConfigMsg_pb::MissionRewardList& rewards) {
    helper::pop::item(rewards);
    helper::music::playSound("compose");
    removeFromParent();
}

}  // namespace korvane
