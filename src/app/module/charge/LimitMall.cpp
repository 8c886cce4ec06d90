/*
 * Shows the limited offer that the server names, counts down to its end and starts the payment for
 * it. Replies to the query arrive in onOffer, which stores the offer, redraws the panel and
 * restarts the one-second timer. Both the end of the countdown and a successful payment send the
 * query again, so control comes back to onOffer. Between onEnter and onExit the layer stands as
 * the kit's payment screen, and results reported to it are acted on after a delay.
 */
#include "app/module/charge/LimitMall.h"

#include <algorithm>

#include "app/Ui.h"
#include "app/config/Config.h"
#include "app/csv/rows/ItemRow.h"
#include "app/csv/rows/ItemTreasureRow.h"
#include "app/csv/rows/LimitShopRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/CommManager.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/module/charge/RewardCell.h"
#include "app/protobuf/config/Shop.pb.h"
#include "app/system/order/OrderManager.h"
#include "app/system/sdk/SdkHelper.h"
#include "app/text/MyString.h"
#include "app/text/Time.h"
#include "engine/widget/ListView.h"

namespace korvane {
namespace {

constexpr double kTick = 1;
constexpr double kResultDelay = 1;

}  // namespace

LimitMall::LimitMall(LimitMallArgs)
    : PopupLayer({.opacity = 200, .closable = true}),
      query(this, GameCmd_pb::ITEM_LIMIT_SHOP_LIST, &LimitMall::onOffer) {
    name("LimitMall");
    root = Layouts::loadJson(*this, "LimitMall.csb");
    const auto bg = root->child<Widget>("img_bg");
    bg->child<Widget>("btn_close")->onTouch(ClickServices::commCloseHandler(this));
    offer_panel = bg->child("panel_offer");
    btn_buy = offer_panel->child<Button>("btn_buy");
    btn_buy->onTouch(ClickServices::commClickHandler(this, [this] { buy(); }));
    // Nothing shows until the server names the offer.
    offer_panel->hide();
    helper::action::scalePop(bg);
}

void LimitMall::onEnter() {
    PopupLayer::onEnter();
    query.send();
    // The layer puts itself in the kit's slot before starting the charge; onExit empties the slot
    // and ends the charge.
    helper::sdkInterface::shared().selo_charge_layer = this;
    helper::sdk::initCharge(*this);
}

void LimitMall::onExit() {
    ticking.cancel();
    helper::sdkInterface::shared().selo_charge_layer = {};
    helper::sdk::chargeExit();
    PopupLayer::onExit();
}

void LimitMall::onOffer(const ConfigMsg_pb::ConfigLimitShop& offer) {
    // Stopped before anything else, because the early returns below, for no offer or for one
    // without its rows, must leave no old countdown running.
    ticking.cancel();
    // An answer that still names an ended offer is not asked about again at every tick.
    asked_at_end = asked_at_end && offer.end_time() <= state::comm().serverTime();
    recharge_id = offer.recharge_id();
    end_time = offer.end_time();
    // An id of 0 means that nothing is on offer.
    root->child("img_bg/label_sold")->visible(recharge_id == 0);
    if (recharge_id == 0) return showSoldOut();
    const auto row = csv<LimitShopRow>(recharge_id);
    // The item is looked up through the offer's row, so without that row an empty one takes its
    // place, and the test below covers both.
    const auto pack = row ? csv<ItemRow>(row->item_id()) : ItemRow();
    if (!row || !pack) {
        offer_panel->hide();
        return;
    }

    price = row->price();
    offer_panel->show();
    offer_panel->child<Image>("img_icon")->texture(std::string(row->icon()));
    offer_panel->child<Image>("img_border")->texture(std::string(row->border()));
    offer_panel->child<Text>("label_name")->text(pack->name());
    offer_panel->child<Text>("label_price")->text(helper::mystring::formatPrice(price));
    const auto list = offer_panel->child<ListView>("list_reward");
    list->removeAllItems();
    for (const auto& content : csvPool<ItemTreasureRow>(row->item_id())) {
        list->pushItem(charge::rewardCell(content.item_id(), content.max_num()));
    }
    list->refreshView();
    btn_buy->enabled(true);
    // Called once by hand so that the time shown is right at once, without waiting for the timer.
    tick();
    ticking = runtime().scheduler.every(this, kTick, [this] { tick(); });
}

void LimitMall::showSoldOut() {
    offer_panel->hide();
    btn_buy->enabled(false);
}

void LimitMall::tick() {
    const auto left = std::max<std::int64_t>(0, end_time - state::comm().serverTime());
    offer_panel->child<Text>("label_time")
        ->text(LANG("LIMIT_MALL_TIME", {{"time", helper::time::intToCountDown(left)}}));
    // With the end at 1000 and the server's time at 1000, left is 0: the flag is set and one query
    // goes out. If the reply still ends at 1000 the flag stays set and later ticks send nothing; a
    // reply with a later end clears it.
    if (left > 0 || asked_at_end) return;
    asked_at_end = true;
    query.send();
}

void LimitMall::buy() {
    // Refused before the button is turned off, so it can be tapped again after the message.
    if (!config().game.CAN_PAY || recharge_id == 0 || !helper::sdk::takesPayments()) {
        return helper::pop::message(LANG("PAY_NOT_OPEN"));
    }
    // Off while an order is under way, against a second one; a failed or cancelled payment, or a
    // reply with an offer that can be shown, turns it on again.
    btn_buy->enabled(false);
    state::order().createWebOrder(recharge_id, price);
}

void LimitMall::onResult(PayResultCode code, const std::string&, const HostTable&) {
    // A result that comes within the delay replaces the one waiting: a failure followed at once by
    // a success is acted on as a success.
    newest_result = code;
    perform([this] { actOnResult(); }, kResultDelay);
}

void LimitMall::actOnResult() {
    switch (newest_result) {
        case PayResultCode::kPaySuccess:
            OrderManager::onResultCommon(newest_result);
            // The offer bought, the server names the next one, or none.
            query.send();
            // The button is not turned on here; onOffer does that if the reply names another
            // offer.
            return;
        case PayResultCode::kPayFail:
        case PayResultCode::kPayCancel:
        case PayResultCode::kPayNetworkError:
            OrderManager::onResultCommon(newest_result);
            btn_buy->enabled(true);
            return;
        // Gives the button back without the common handling that the other failures get.
        case PayResultCode::kPayProductionInforIncomplete: btn_buy->enabled(true); return;
        default: return;
    }
}

}  // namespace korvane
