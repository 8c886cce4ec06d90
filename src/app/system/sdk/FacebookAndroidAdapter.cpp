/*
 * Connects the client to the Facebook login and sharing kit, Google Play billing and an
 * attribution kit, all through Java calls. `setSdkPlatform` registers the login, logout and share
 * callbacks once, and the later calls rely on them for their answers. A purchase runs from
 * `chargeOrderBack` to `payCallback`, which stores the receipt as an open order and posts it to
 * the server; `onConfirmation` then closes the order and reports the purchase. Steps that follow
 * one of the kit's pages wait for `kKitPause`.
 */
#include "app/system/sdk/FacebookAndroidAdapter.h"

#include <nlohmann/json.hpp>

#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/config/Url.h"
#include "app/face/LoginAccount.h"
#include "app/face/Net.h"
#include "app/face/Profile.h"
#include "app/face/StartServices.h"
#include "app/global/PlayerManager.h"
#include "app/global/State.h"
#include "app/global/profile/GameProfile.h"
#include "app/helper/ui/PopHelper.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/logic/Login.pb.h"
#include "app/system/AccountBinding.h"
#include "app/system/order/OrderManager.h"
#include "app/system/sdk/PlatformHelper.h"
#include "app/system/sdk/SdkHelper.h"
#include "app/system/sdk/SdkInterface.h"
#include "app/system/sdk/bridge/CallJavaHelper.h"
#include "app/system/web/HttpHelper.h"
#include "engine/base/Digest.h"
#include "engine/base/Runtime.h"
#include "engine/scene/Director.h"

namespace korvane {
namespace {

using Json = nlohmann::json;
using helper::CallJavaHelper::call;
using helper::sdkInterface::shared;

/// The seconds that the kit gets to take its own page down.
constexpr double kKitPause = 0.3;

constexpr std::string_view kLoginCancelled = "-1";
/// The message follows.
constexpr std::string_view kLoginError = "-2";

constexpr auto kCurrency = "USD";

}  // namespace

void FacebookAndroidAdapter::report(std::string_view method, const std::string& event, const Json& values) {
    // Compact JSON on one line. The `replace` handler matters: by default `dump` throws on invalid
    // UTF-8, and a product name with a broken byte would then abort the report.
    call(method, {event, values.dump(-1, ' ', false, Json::error_handler_t::replace)});
}

void FacebookAndroidAdapter::logout(const std::string& mode) {
    // The mode comes back in `sdKLogoutBack`, which picks the next step by it, so one kit function
    // serves switching, signing in again and leaving.
    call("fbLogout", {mode});
}

void FacebookAndroidAdapter::reportAttribution(const std::string& event, Json values) {
    // Level and VIP rank are added to every attribution event here, so callers pass just the
    // event's own values. They need a loaded player, which `onLog` checks first.
    values["af_level"] = state::player().level();
    values["af_vip"] = state::player().vip();
    report("dataUpload", event, values);
}

void FacebookAndroidAdapter::reportPurchase(const PurchaseRecord& purchase, bool with_app_event) {
    reportAttribution("af_purchase", {{"af_revenue", purchase.price},
                                      {"af_price", purchase.price},
                                      {"af_content_type", purchase.content_type},
                                      {"af_content_id", purchase.content_id},
                                      {"af_quantity", 1},
                                      {"af_currency", kCurrency},
                                      {"af_order_id", purchase.order_id}});
    if (!with_app_event) return;
    auto parameters = Json::array();
    const auto add = [&](const char* name, const char* type, const Json& value) {
        // The three pairs make one JSON object per parameter, so the type name travels beside its
        // value.
        parameters.push_back({{"name", name}, {"type", type}, {"value", value}});
    };
    add("fb_content_type", "string", purchase.content_type);
    add("fb_content_id", "string", purchase.content_id);
    add("fb_num_items", "int", 1);
    add("fb_currency", "string", kCurrency);
    add("fb_payment_info_available", "int", 1);
    add("currency", "string", kCurrency);
    add("amount", "double", purchase.price);
    report("fbAppEvent", "fb_mobile_purchase", parameters);
}

void FacebookAndroidAdapter::setSdkPlatform() {
    // Login, logout and share, in this order. They are handed over before the logo starts, since
    // `fbLogin`, `fbLogout` and `fbShareLink` pass no callback of their own.
    call("fbInit", {TextCallback(handler(this, &FacebookAndroidAdapter::sdkLoginBack)),
                    TextCallback(handler(this, &FacebookAndroidAdapter::sdKLogoutBack)),
                    TextCallback(handler(this, &FacebookAndroidAdapter::shareCallback))});
    StartServices::startLogo();
}

std::string FacebookAndroidAdapter::getMainChannel() {
    return helper::CallJavaHelper::getMainChannel();
}

void FacebookAndroidAdapter::login(SdkLoginScene*) {
    call("fbLogin");
}

void FacebookAndroidAdapter::sdkLoginBack(const std::string& answer) {
    if (answer == kLoginCancelled) return onLoginCancelled();
    // Anything that is neither the cancel code nor starts with the error code counts as a token.
    // An answer of "-2no network" shows "no network", then logs the kit out so that
    // `sdKLogoutBack` can open the login again.
    if (!answer.starts_with(kLoginError)) return onLoginAccepted(answer);
    helper::pop::message(literal(answer.substr(kLoginError.size())));
    runtime().scheduler.after(this, kKitPause, [this] { logout(kToLogInAgain); });
}

void FacebookAndroidAdapter::onLoginCancelled() {
    // A player with a bound account needs the kit to get in, so its page opens again after the
    // pause. Others fall back to the guest panel, provided that the login scene is still there.
    if (!loginAccount().is_guest && profile().getAccountBound()) {
        runtime().scheduler.after(this, kKitPause, [this] { login(nullptr); });
    } else if (const auto scene = shared().selo_login_scene) {
        scene->showPanel("panel_guest");
    }
}

void FacebookAndroidAdapter::onLoginAccepted(const std::string& token) {
    net().login_token = token;
    // For a guest the token is not a new login: it is bound to the account already in use, and the
    // session goes on.
    if (loginAccount().is_guest) return sdkAccountBind(token, getSDKName());
    if (helper::sdkInterface::continueLogin(token) || !state::loggedIn()) return;
    // The next login scene goes on with these.
    profile().setUpdateAccount(token);
    profile().setUpdateToken(token);
    shared().toggle_account.emit();
}

void FacebookAndroidAdapter::onLoginResp(SdkLoginScene&, const LogicMsg_pb::LoginResp& reply) {
    if (reply.result() != 0) return;
    onLog(AppEvent::LOGIN, {});
    helper::platform::biSDKLogin(std::to_string(reply.player().account_id()), reply.player().server_id());
}

void FacebookAndroidAdapter::switchAccount() {
    logout(kToSwitchAccount);
}

void FacebookAndroidAdapter::sdKLogoutBack(const std::string& mode) {
    // The kit's sign-out has finished by now, so the session can change. `kToExit` has no branch
    // here because `exitGame` goes on by its own timer.
    if (mode == kToSwitchAccount && state::loggedIn()) shared().toggle_account.emit();
    if (mode == kToLogInAgain) login(nullptr);
}

void FacebookAndroidAdapter::onLog(AppEvent event, const std::optional<PurchaseRecord>& purchase) {
    // The reports read level and VIP rank from the player, so they wait until there is a session
    // and a named role.
    if (!state::loggedIn() || state::player().name().empty()) return;
    if (event == AppEvent::LOGIN) reportAttribution("af_login", Json::object());
    if (event == AppEvent::REGISTER) {
        reportAttribution("af_complete_registration", {{"af_registration_method", getSDKName()}});
    }
    // A purchase event without its record is skipped, as there would be no price or order id to
    // send.
    if (event == AppEvent::PURCHASE && purchase) reportPurchase(*purchase);
}

void FacebookAndroidAdapter::initCharge(ChargeScreen&) {
    setUpBilling();
}

void FacebookAndroidAdapter::setUpBilling() {
    // `std::exchange` returns the old flag while setting it: the first call gets false and
    // registers the receipt callback, and later ones return here. Both `initCharge` and
    // `chargeOrderBack` can therefore call this in either order.
    if (std::exchange(billing_set_up, true)) return;
    call("googlePayInit", {TextCallback(handler(this, &FacebookAndroidAdapter::payCallback))});
}

void FacebookAndroidAdapter::chargeOrderBack(const ChargeOrder& order) {
    const auto order_id = parseNumber<std::int64_t>(order.order_id);
    // The kit takes the order id as a number, so an id that does not parse ends the purchase as
    // failed before billing opens.
    if (!order_id) return ChargeListener(PayResultCode::kPayFail, {}, {});
    // A quick player orders before the screen has called `initCharge`, and the receipt would have nowhere to go.
    setUpBilling();
    call("purchase", {*order_id, order.recharge_id});
}

void FacebookAndroidAdapter::payCallback(const std::string& receipt) {
    const auto answer = JsonValue::parse(receipt);
    // `signdata` is a string that itself holds JSON, hence the second parse. The product id is
    // inside it, while the order id is on the outer level.
    const auto signed_data = JsonValue::parse(answer["signdata"].text());
    const auto order_id = answer["orderid"].integer();
    if (!signed_data.present() || !order_id) return;

    const auto id_text = std::to_string(*order_id);
    const auto product_id = signed_data["productId"].text();
    // The details are kept under the order id until the server confirms, because its reply is not
    // read for price or name. If no row matches the product, the receipt is still posted, but no
    // purchase event follows.
    if (const auto row = OrderManager::getCsvByChannelRechargeID(product_id, helper::sdk::getMainChannel())) {
        pending_purchases[*order_id] = {.order_id = id_text,
                                        .price = fmt::format("{:.2f}", static_cast<double>(row->price())),
                                        .content_id = product_id,
                                        .content_type = std::string(row->name())};
    }
    // The hash covers the order id, the receipt and the configured word joined in this order;
    // changing the order or the receipt's text changes the hash.
    UndealOrder order{
        .orderId = *order_id, .receipt = receipt, .hash = md5Hex(id_text + receipt + config().receipt_hash_word)};
    // The order is stored before the request leaves, so the receipt is still on record if the
    // reply fails to arrive.
    state::order().addUndealOrder(order);
    helper::pop::waiting();
    helper::http::getURL(this, url::POST_PAY_GOOGLEPLAY, handler(this, &FacebookAndroidAdapter::onConfirmation),
                         {.form = order.fields()});
}

void FacebookAndroidAdapter::webCallback(const std::string& reply) {
    onConfirmation(WebReply(reply));
}

void FacebookAndroidAdapter::onConfirmation(const WebReply& reply) {
    // Taken down first, because each path below ends the wait that `payCallback` began.
    helper::pop::waiting(false);
    // A reply that is not JSON says nothing about the receipt, so the stored order is left as it
    // is.
    if (!reply.isJson()) return ChargeListener(PayResultCode::kPayNetworkError, {}, {});
    const auto order_id = reply["order_id"].integer();
    if (!reply.ok()) {
        // Sets the order's tries to the refused mark instead of removing it. The player then sees
        // the server's message if there is one, or the general failure otherwise.
        if (order_id) state::order().updateUndealOrder(*order_id, OrderManager::kRefusedOrderTries);
        if (reply.msg().empty()) return ChargeListener(PayResultCode::kPayFail, {}, {});
        helper::pop::alert(reply.msg());
        return;
    }
    if (order_id) {
        // The order is closed before the purchase is reported. An order with no entry in
        // `pending_purchases`, such as one whose product had no row, is closed without a report.
        state::order().removeUndealOrder(*order_id);
        const auto purchase = pending_purchases.find(*order_id);
        if (purchase != pending_purchases.end()) onLog(AppEvent::PURCHASE, purchase->second);
    }
    ChargeListener(PayResultCode::kPaySuccess, {}, {});
}

void FacebookAndroidAdapter::ChargeListener(PayResultCode code, const std::string&, const HostTable&) {
    tellScreen(code);
}

void FacebookAndroidAdapter::tellScreen(PayResultCode code) {
    // Confirmation can come after the player has left the charge screen; the common handler then
    // takes the result in its place.
    if (const auto screen = shared().selo_charge_layer) {
        screen->onResult(code, {}, {});
    } else {
        OrderManager::onResultCommon(code);
    }
}

void FacebookAndroidAdapter::share(ShareType) {
    call("fbShareLink", {LANG("SHARE_TITLE"), shared().selo_share_box->share_text, config().game.SHARE_PICTURE_URL,
                         config().game.SHARE_LINK_URL});
}

void FacebookAndroidAdapter::shareCallback(const std::string& code) {
    const auto box = shared().selo_share_box;
    if (!box) return;
    // The comparison is made now and kept as a flag, and the box is captured by value, since the
    // step runs after this method has returned.
    const auto conclude = [box, succeeded = code == std::to_string(kShareSuccess)] {
        if (succeeded) {
            box->claimReward();
        } else {
            helper::pop::message(LANG("SHARE_FAIL"));
            box.node()->removeFromParent();
        }
    };
    // Run as an action of the box's node, after the kit has had time to take its page down.
    box.node()->perform(conclude, kKitPause);
}

void FacebookAndroidAdapter::exitGame() {
    logout(kToExit);
    // The pause gives the logout call time to run, since killing the process at once could cut it
    // off.
    runtime().scheduler.after(this, kKitPause, [] {
        helper::CallJavaHelper::KillProcessOrExit();
        director().end(Director::Ending::Quit);
    });
}

}  // namespace korvane
