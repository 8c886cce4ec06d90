/*
 * Declares a pop-up that holds one good and a chosen quantity, which starts at 1 and is changed
 * through paired minus and plus handlers. The reply to the purchase is itself an ItemBuyReq, the
 * same type that on_bought takes, so the opener can read from it what was bought.
 */
#pragma once

#include <functional>

#include "app/component/LongToucher.h"
#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/protobuf/config/Shop.pb.h"
#include "app/protobuf/logic/Item.pb.h"
#include "engine/widget/Text.h"

namespace korvane {

/// Buys a chosen quantity of one good; the server checks the price and the stock.
class ShopBuy : public PopupLayer {
public:
    ShopBuy(ConfigMsg_pb::ConfigShop info, Answer<void(const LogicMsg_pb::ItemBuyReq&)> on_bought);

    int quantity() const { return buy_num; }

private:
    void updateNum();
    void onBtnMinus(const TouchEvent& event);
    bool doBtnMinus();
    void onBtnAdd(const TouchEvent& event);
    bool doBtnAdd();
    void onBtnBuy(Ref<Widget> button);
    void onItemBuyResp(const LogicMsg_pb::ItemBuyReq& bought);

    ConfigMsg_pb::ConfigShop info;
    Answer<void(const LogicMsg_pb::ItemBuyReq&)> on_bought;
    int max_num;
    int buy_num = 1;
    Ref<Node> panel;
    Ref<Text> label_num;
    Ref<Text> label_money;
    LongToucher minus;
    LongToucher plus;
    Request<LogicMsg_pb::ItemBuyReq> buy;
};

}  // namespace korvane
