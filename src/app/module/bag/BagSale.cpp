/*
 * Fills the sale pop-up from a stack, shows what the chosen count brings, and sends the sale; the
 * pop-up stays open until the answer arrives, which plays a sound and removes it.
 */
#include "app/module/bag/BagSale.h"

#include "app/comm/EquipRules.h"
#include "app/config/Lang.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/widget/Text.h"

namespace korvane {

BagSale::BagSale(LogicMsg_pb::ItemInfo item)
    : BagCountPopup(std::move(item), "BagSale.csb"),
      sell(this, GameCmd_pb::ITEM_SELL, [this](const LogicMsg_pb::ItemInfo&) {
          helper::music::playSound("item_sale");
          removeFromParent();
      }) {
    name("BagSale");
    showItemTop(stack().item_id());
    showStack();
}

void BagSale::showStack() {
    img_bg->child<Text>("label_num")->setRich(LANG("HAS_ITEM_NUM", {{"num", stack().item_num()}}));
    img_bg->child<Text>("img_price/label_price")->text(std::to_string(stack().price()));
    // The whole stack is the most that can be sold, so the limit is set again whenever the stack
    // is shown.
    setUpper(stack().item_num());
}

void BagSale::showCount() {
    img_bg->child<Text>("label_input")->text(fmt::format("{}/{}", count(), stack().item_num()));
    img_bg->child<Text>("img_money/label_money")->text(std::to_string(EquipRules::saleValue(stack().price(), count())));
}

void BagSale::onBtnOk() {
    LogicMsg_pb::ItemSellReq request;
    // The request carries the stack's id and the count but no price; the sum in showCount is for
    // display.
    request.set_id(stack().id());
    request.set_item_count(count());
    sell.send(request, {}, img_bg->child<Widget>("btn_ok"));
}

}  // namespace korvane
