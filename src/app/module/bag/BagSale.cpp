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
    showItemTop(item_info.item_id());
    img_bg->child<Text>("label_num")->setRich(LANG("HAS_ITEM_NUM", {{"num", item_info.item_num()}}));
    img_bg->child<Text>("img_price/label_price")->text(std::to_string(item_info.price()));
    setUpper(item_info.item_num());
}

void BagSale::showCount() {
    img_bg->child<Text>("label_input")->text(fmt::format("{}/{}", count(), item_info.item_num()));
    img_bg->child<Text>("img_money/label_money")
        ->text(std::to_string(EquipRules::saleValue(item_info.price(), count())));
}

void BagSale::onBtnOk() {
    LogicMsg_pb::ItemSellReq request;
    request.set_id(item_info.id());
    request.set_item_count(count());
    sell.send(request, {}, img_bg->child<Widget>("btn_ok"));
}

}  // namespace korvane
