/*
 * Runs the overseas kit through calls into Java, with most answers coming back through callbacks
 * that are handed over once at the start. `setSdkPlatform` therefore has to come before any login,
 * logout or store payment. Login answers are JSON, and payment answers are texts parted by colons.
 * An order goes either to the kit's store or, after a token has been fetched from the web service,
 * to the web payment; both ways end in `onLog` with a record built from the recharge table.
 */
#include "app/system/sdk/OverseasAdapter.h"

#include <nlohmann/json.hpp>

#include "app/config/Lang.h"
#include "app/config/Url.h"
#include "app/csv/rows/CalvineShopRow.h"
#include "app/csv/rows/RechargeRow.h"
#include "app/face/StartServices.h"
#include "app/global/PlayerManager.h"
#include "app/global/State.h"
#include "app/helper/ui/PopHelper.h"
#include "app/system/order/OrderManager.h"
#include "app/system/sdk/PlatformHelper.h"
#include "app/system/sdk/SdkHelper.h"
#include "app/system/sdk/bridge/CallJavaHelper.h"
#include "app/system/web/HttpHelper.h"
#include "engine/base/Runtime.h"

namespace korvane {
namespace {

using helper::CallJavaHelper::call;

// Waited before the exit or the logout that follows a failed answer, so that neither runs inside
// the kit's own callback.
constexpr double kKitPause = 0.3;
// Compared as text; any other answer counts as a failed start.
constexpr auto kInitReady = "0";
// Kept apart from the other non-zero codes, which show an error and log the kit out.
constexpr int kLoginCancelled = -12;
constexpr auto kPaid = "0";
/// A recharge row's `type` that sells it through the web payment.
constexpr int kWebPayment = 1;
/// A `calvine_shop` row's `sub_type` that sells a subscription.
constexpr int kSubscription = 1;

// The price is the table's, so 5 gives "5.00". The product id is the caller's and has to be the
// channel's, not the game's.
PurchaseRecord purchaseOf(const RechargeRow& row, const std::string& order_id, const std::string& product_id) {
    return {.order_id = order_id,
            .price = fmt::format("{:.2f}", static_cast<double>(row->price())),
            .content_id = product_id,
            .content_type = row->name()};
}

}  // namespace

void OverseasAdapter::setSdkPlatform() {
    // The callbacks are told apart by their place: init, login, logout, two for payments, then
    // share. Keep this order in step with the Java method. Login and share pass through
    // `helper::sdk`, the others go straight to this adapter.
    const bool called =
        call("initCalVine",
             {TextCallback(handler(this, &OverseasAdapter::onInit)), TextCallback(helper::sdk::sdkLoginBack),
              TextCallback(handler(this, &OverseasAdapter::sdKLogoutBack)),
              TextCallback(handler(this, &OverseasAdapter::payCallback)),
              TextCallback(handler(this, &OverseasAdapter::payCallback)), TextCallback(helper::sdk::shareCallback)});
    // No init answer follows a call that failed.
    if (!called) onInit("the kit could not be called");
}

// Also takes the text that `setSdkPlatform` passes when the call itself fails, so both kinds of
// failure lead to the same delayed exit.
void OverseasAdapter::onInit(const std::string& answer) {
    if (answer == kInitReady) return StartServices::startLogo();
    log::warning("the kit did not start: {}", answer);
    runtime().scheduler.after(this, kKitPause, [] { helper::sdkInterface::exitForInitFailure(); });
}

// Neither this nor `logout` passes a callback: the answers come through those given to
// `initCalVine`.
void OverseasAdapter::login(SdkLoginScene*) {
    call("login");
}

void OverseasAdapter::logout(const std::string& mode) {
    call("logout", {mode});
}

// A code of 0 hands the "uin" on as the token, and -12 is a cancelled login. Any other, such as 5,
// shows "Login error:5" and then logs the kit out with the mode that asks for a new login.
void OverseasAdapter::sdkLoginBack(const std::string& answer) {
    const auto reply = JsonValue::parse(answer);
    const auto code = reply["code"].integer();
    // An answer that is not JSON, or has no whole number as its code, is dropped without a
    // message.
    if (!reply.present() || !code) return;
    if (*code == kLoginCancelled) return onLoginCancelled();
    if (*code != 0) {
        helper::pop::message(literal(fmt::format("Login error:{}", *code)));
        runtime().scheduler.after(this, kKitPause, [this] { logout(kToLogInAgain); });
        return;
    }
    onLoginAccepted(reply["uin"].text());
}

void OverseasAdapter::onLog(AppEvent event, const std::optional<PurchaseRecord>& purchase) {
    // Events without a record, such as a login, stop here, as does a purchase by a role that has
    // no name yet. The `false` below leaves out the social network's own purchase event.
    if (!state::loggedIn() || !purchase || state::player().name().empty()) return;
    if (event == AppEvent::PURCHASE) reportPurchase(*purchase, false);
}

void OverseasAdapter::chargeOrderBack(const ChargeOrder& order) {
    // Ids change on the way: the order's product id finds the recharge row, and that row's
    // `recharge_id` is the key of the shop row that tells a subscription from a single purchase.
    const auto row = OrderManager::getCsvByChannelRechargeID(order.recharge_id, helper::sdk::getMainChannel());
    if (!row) return;
    // A row without a type counts as 0 and so goes to the store.
    if (row->cell("type").integerOr(0) == kWebPayment) {
        return getXsollaToken({order.order_id, row->recharge_id(), order.recharge_id});
    }
    const auto pack = csv<CalvineShopRow>(row->recharge_id());
    // The store calls take the order id as a 64-bit number, so "1001" is sent as 1001 and an id
    // that is not a number starts no payment. The web payment above keeps it as text.
    const auto order_id = parseNumber<std::int64_t>(order.order_id);
    if (!pack || !order_id) return;
    call(pack->sub_type() == kSubscription ? "subscribe" : "purchaseCalVine", {*order_id, order.recharge_id});
}

void OverseasAdapter::payCallback(const std::string& answer) {
    // "0:1001:gem_pack" is a paid order 1001 for the product gem_pack. The parts are counted
    // before the code is read, so an answer with more or fewer than three is dropped whatever its
    // code.
    const auto parts = split(answer, ':');
    if (parts.size() != 3) return;
    if (parts[0] != kPaid) return helper::pop::message(literal(fmt::format("Pay error:{}", parts[0])));
    const std::string order_id(parts[1]);
    const std::string product_id(parts[2]);
    // Only a screen that is open hears of a store payment. One without an answer of its own takes it as its result,
    // as it asks again for what the purchase changed (the bonus marks, what is left to buy).
    if (const auto screen = helper::sdkInterface::shared().selo_charge_layer;
        screen && !screen->onPurchaseSuccess(order_id, product_id)) {
        screen->onResult(PayResultCode::kPaySuccess, {}, {});
    }
    // The report does not depend on a screen: a payment that ends after the screen has closed is
    // still recorded.
    if (const auto row = OrderManager::getCsvByChannelRechargeID(product_id, helper::sdk::getMainChannel())) {
        onLog(AppEvent::PURCHASE, purchaseOf(row, order_id, product_id));
    }
}

// The web service asks the merchant for the token, with the order's own amount; the merchant's key never comes here.
void OverseasAdapter::getXsollaToken(WebOrder order) {
    const auto& player = state::player();
    auto form = helper::http::withSign({{"order_id", order.order_id},
                                        {"recharge_id", std::to_string(order.recharge_id)},
                                        {"account", player.account()},
                                        {"role", std::to_string(player.account_id())}},
                                       helper::platform::getAppID());
    // The callback holds its own copy of the order, because this method has returned by the time
    // the reply comes.
    helper::http::getURL(this, url::POST_PAY_WEB_TOKEN,
                         owned(this, [this, order](const WebReply& reply) { onXsollaTokenBack(order, reply); }),
                         {.form = std::move(form)});
}

void OverseasAdapter::onXsollaTokenBack(const WebOrder& order, const WebReply& reply) {
    // The two messages tell the cases apart: code 1 is a reply that is not JSON, code 2 is JSON
    // without a token.
    if (!reply.isJson()) return helper::pop::message(literal("Get xsolla token error(code:1)."));
    const auto token = reply["token"].text();
    if (token.empty()) return helper::pop::message(literal("Get xsolla token error(code:2)."));
    // This callback goes with the call, not with those given at the start, as it has to carry its
    // order.
    call("purchaseXsolla",
         {token,
          TextCallback(owned(this, [this, order](const std::string& answer) { xsollaPayCallback(order, answer); }))});
}

void OverseasAdapter::xsollaPayCallback(const WebOrder& order, const std::string& answer) {
    const auto parts = split(answer, ':');
    if (parts.size() < 2) return;
    if (parts[0] != kPaid) return helper::pop::message(literal("Pay error:" + answer.substr(2)));
    // Both ids come from the order that was kept, not from the answer, which only tells whether
    // the payment was made.
    helper::sdkInterface::tellPurchaseSuccess(order.order_id, std::to_string(order.recharge_id));
    // The game's recharge id is the table's key.
    if (const auto row = csv<RechargeRow>(order.recharge_id)) {
        // The record takes the channel's product id, as the store payment's does, so both kinds
        // are reported alike.
        onLog(AppEvent::PURCHASE, purchaseOf(row, order.order_id, order.product_id));
    }
}

}  // namespace korvane
