/*
 * Offers one fixed recharge product in a pop-up that stays hidden until the shop list shows that
 * some of it is left. Entering registers the pop-up as the charge layer and requests the list; the
 * answer either reveals the layout or closes the pop-up. Buying creates an order, and a successful
 * payment comes back through `onResult`. Closing goes through `onPopClose`, which informs the
 * opener before the node is removed.
 */
#include "app/module/result/ReliveBuy.h"

#include "app/Ui.h"
#include "app/config/Config.h"
#include "app/csv/rows/CalvineShopRow.h"
#include "app/csv/rows/ItemTreasureRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/config/Shop.pb.h"
#include "app/system/order/OrderManager.h"
#include "app/system/sdk/SdkHelper.h"
#include "app/text/MyString.h"

namespace korvane {
namespace {

constexpr int kProduct = GameConfig::RELIVE_RECHARGE_ID;

}  // namespace

ReliveBuy::ReliveBuy(ReliveBuyArgs args)
    : PopupLayer({.closable = true}),
      on_close(std::move(args.on_close)),
      product(csv<RechargeRow>(kProduct)),
      shop_list(this, GameCmd_pb::ITEM_CASH_SHOP_LIST, &ReliveBuy::onPackageListResp, {.block = true}) {
    main_node = Layouts::loadJson(*this, "ReliveBuy.csb");
    main_node->hide();
    main_node->child<Button>("btn_buy")->onTouch(ClickServices::commClickHandler(this, &ReliveBuy::onBtnBuy));
    // Without a product row the labels keep the layout's text, and `onEnter` closes the pop-up
    // while it is still hidden.
    if (!product) return;

    value = Product{kProduct, static_cast<double>(product->price())};
    main_node->child<Text>("label_price")->text(helper::mystring::formatPrice(value->price));
    if (const auto pack = csv<CalvineShopRow>(kProduct)) {
        // The pack's `sub_id` selects a pool whose first row gives the number: a `max_num` of 5
        // shows as x5. If either is missing, the label stays as it is.
        if (const auto pool = csvPool(pack->sub_id()); !pool.empty()) {
            main_node->child<Text>("label_num")->text(J("x", pool.front()->max_num()));
        }
    }
}

void ReliveBuy::onEnter() {
    helper::sdkInterface::shared().selo_charge_layer = this;
    // Nothing is offered without its price.
    if (!product) {
        // Deferred, so that the node is not removed while it is still being entered.
        perform([this] { onPopClose(); }, 0.1);
        return;
    }

    // Without the list, because it was refused or will not come, nothing is offered.
    shop_list.onFailure([this](RequestEnd) { onPopClose(); });
    shop_list.send();
    perform([this] { helper::sdk::initCharge(*this); }, 0.3);
}

void ReliveBuy::onExit() {
    // Undoes the registration from `onEnter`, so that the shared interface does not go on pointing
    // at a closed pop-up.
    helper::sdkInterface::shared().selo_charge_layer = {};
}

void ReliveBuy::onPopClose() {
    // Must come before the removal, which may release the last reference to this object and its
    // callback.
    on_close();
    removeFromParent();
}

void ReliveBuy::onPackageListResp(const ConfigMsg_pb::ConfigCalVineShopList& shop) {
    const auto offer = std::ranges::find(shop.list(), kProduct, &ConfigMsg_pb::ConfigCalVineShop::recharge_id);
    if (offer == shop.list().end()) return onPopClose();
    // A limit of 0 closes with a hint, while a product that is not listed closes silently.
    if (offer->limit_num() <= 0) {
        helper::pop::message(LANG("CASHMALL_LIMIT_HINT"));
        return onPopClose();
    }
    helper::action::scalePop(main_node->show());
}

void ReliveBuy::onBtnBuy() {
    if (!config().game.CAN_PAY) return helper::pop::message(LANG("PAY_NOT_OPEN"));
    // `product` is used without a check because the button is revealed by the list's answer, and
    // the list is requested only when the product exists.
    state::order().createWebOrder(product->recharge_id(), product->price());
}

void ReliveBuy::onResult(PayResultCode code, const std::string&, const HostTable&) {
    // Failure, cancellation and network errors do not close the pop-up here; other codes are
    // ignored.
    switch (code) {
        case PayResultCode::kPaySuccess: onPurchaseSuccess({}, {}); return;
        case PayResultCode::kPayFail:
        case PayResultCode::kPayCancel:
        case PayResultCode::kPayNetworkError: return OrderManager::onResultCommon(code);
        default: return;
    }
}

// Neither id is read, so `onResult` can pass empty ones.
bool ReliveBuy::onPurchaseSuccess(const std::string&, const std::string&) {
    helper::pop::message(LANG("PAY_SUCCESS"));
    onPopClose();
    return true;
}

}  // namespace korvane
