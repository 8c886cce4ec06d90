/*
 * Sells energy one purchase at a time: a tap checks the terms and sends a request, and the reply
 * adds a line of results. The count, the limit and the fee come from the player's flags, while the
 * yield is the constant kEnergyPerPurchase.
 */
#include "app/module/purchase/AddEnergy.h"

#include <algorithm>

#include "app/comm/Purchases.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"

namespace korvane {

AddEnergy::AddEnergy(AddEnergyArgs args)
    : PurchaseBox({.layout = "AddEnergy.csb",
                   .cmd = GameCmd_pb::BUY_ENERGY,
                   .item_id = ConfigMsg_pb::REWARD_TYPE_ENERGY,
                   .picture = "ui/public/power_small.png",
                   .panel = "panel_energy",
                   .price_label = "img_bg/text_point",
                   .yield_label = "img_bg/text_energy",
                   .exclamation = "img_exclamation",
                   .introduction = "text_introduce"},
                  std::move(args.on_close)) {
    refresh();
    addEventTip(LogicMsg_pb::Activity_MultiBuyEnergy, "MULTIPLE_ENERGY_BUY");
    main_node->child<Button>("img_bg/btn_use")->onTouch(ClickServices::commClickHandler(this, &AddEnergy::onBtnUse));
    helper::action::scalePop(main_node);
}

PurchaseBox::Terms AddEnergy::terms() const {
    const auto& player = state::player();
    const int fee = player.flag_buy_energy_fee();
    return {player.flag_buy_energy_times(), player.flag_max_buy_energy_times(), fee, kEnergyPerPurchase,
            LANG("BUY_ENERGY_INTRODUCE", {{"num", fee}})};
}

void AddEnergy::onBtnUse() {
    const auto next = terms();
    if (next.used < next.maximum && state::player().point() >= next.fee) return sendPurchase();
    // When the limit is reached and the diamonds are short as well, the player hears of the limit:
    // at 5 used of 5, the first text is chosen whatever he owns.
    helper::pop::message(next.used == next.maximum ? LANG("BUY_ENERGY_OUT_TIME") : LANG("BUY_ENERGY_OUT_POINT"));
}

void AddEnergy::onBuyResp(const Reply& reply) {
    auto parts = describeResult(RESP<Base_pb::Int32Value>(reply.body).value());
    // describeResult() gives the parts from left to right, so the right-to-left edition turns them
    // round before they are listed.
    if (!ISLEFT()) std::ranges::reverse(parts);
    addResult(parts);
}

}  // namespace korvane
