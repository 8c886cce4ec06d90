/*
 * Carries the sign-in, payment, share, report and exit of two iOS editions to the host, mostly by
 * a method name and a table of values, and takes the answers back as text tables. The Facebook
 * edition replaces the parts of its Android base that talk to the kit, and hands logout and share
 * answers to the inherited methods. Its payment runs from the created order to the host's store
 * and ends in a purchase report. The publisher's edition keeps no state of its own: it finds the
 * login scene, the charge screen and the share box in the shared interface when it needs them.
 */
#include "app/system/sdk/IosAdapters.h"

#include <nlohmann/json.hpp>

#include "app/config/Lang.h"
#include "app/csv/rows/RechargeRow.h"
#include "app/face/Net.h"
#include "app/face/StartServices.h"
#include "app/global/PlayerManager.h"
#include "app/global/State.h"
#include "app/helper/ui/PopHelper.h"
#include "app/protobuf/logic/Login.pb.h"
#include "app/system/order/OrderManager.h"
#include "app/system/sdk/SdkHelper.h"
#include "app/system/sdk/bridge/CallOCHelper.h"
#include "engine/scene/Director.h"

namespace korvane {
namespace {

using Json = nlohmann::json;
using helper::CallOCHelper::call;
using helper::sdkInterface::shared;

constexpr double kKitPause = 0.3;

/// The store's product and the game's order, with the player who pays.
HostTable paymentValues(const RechargeRow& row, double price, const std::string& product_id,
                        const std::string& order_id) {
    // The payer is whoever is logged in when the order arrives, as the order itself carries only
    // its own id and the product's.
    const auto& player = state::player();
    return {{"totalFee", price},
            {"rechargeId", product_id},
            {"rechargeName", row->name()},
            {"serverId", player.server_id()},
            {"roleId", std::to_string(player.account_id())},
            {"roleName", player.name()},
            {"account", player.account()},
            {"orderId", order_id}};
}

// Call this only for an accepted login; both callers test the result first. The login is told
// before the role's creation, and a last login of 0 marks a role that has never logged in before,
// so such a player causes both calls and a returning one only the first.
void reportRole(const LogicMsg_pb::LoginResp& reply) {
    helper::CallOCHelper::callOCLoginServer();
    if (reply.player().last_login() == 0) helper::CallOCHelper::callOCCreateRole();
}

}  // namespace

// No kit is started here and no answer is awaited, so the logo starts at once.
void FacebookIosAdapter::setSdkPlatform() {
    StartServices::startLogo();
}

std::string FacebookIosAdapter::getMainChannel() {
    return helper::CallOCHelper::callOCGetMainChannel();
}

// The scene is not passed on: the host receives the same request for a normal login and for the
// binding of a guest.
void FacebookIosAdapter::login(SdkLoginScene*) {
    call("doLogin", {}, helper::CallOCHelper::SuccessLogin);
}

// The host answers the end of a logout with the mode that it was given, as the Android kit does.
void FacebookIosAdapter::logout(const std::string& mode) {
    // The key "1" is fixed and is not the mode. `logout("2")` sends "2" under it, and the answer's
    // "2" goes to `sdKLogoutBack`, which needs it to know why the kit was logged out.
    call("doLogout", {{"1", mode}},
         owned(this, [this](const HostTable& answer) { sdKLogoutBack(textOf(answer, "1")); }));
}

// Replaces the base's version without calling it. A refused login reports nothing.
void FacebookIosAdapter::onLoginResp(SdkLoginScene&, const LogicMsg_pb::LoginResp& reply) {
    if (reply.result() != 0) return;
    onLog(AppEvent::LOGIN, {});
    reportRole(reply);
}

void FacebookIosAdapter::chargeOrderBack(const ChargeOrder& order) {
    // The order holds the store's product id, so the row is found by that id together with the
    // edition's channel. Without a row there is no price or name to send, and no payment starts.
    const auto row = OrderManager::getCsvByChannelRechargeID(order.recharge_id, helper::sdk::getMainChannel());
    if (!row) return;
    call("doPay", paymentValues(row, row->price(), order.recharge_id, order.order_id),
         handler(this, &FacebookIosAdapter::payCallback));
}

// Nothing is kept from `chargeOrderBack`, so the record is put together from the ids in the answer
// and the name and price in the table.
void FacebookIosAdapter::payCallback(const HostTable& answer) {
    const auto product_id = textOf(answer, "productId");
    const auto row = OrderManager::getCsvByChannelRechargeID(product_id, helper::sdk::getMainChannel());
    // A product that the table does not know is reported with no record, which the kit cannot use.
    if (!row) return;
    // The price is the table's, not an amount from the answer; 5 becomes "5.00".
    onLog(AppEvent::PURCHASE, PurchaseRecord{.order_id = textOf(answer, "orderid"),
                                             .price = fmt::format("{:.2f}", static_cast<double>(row->price())),
                                             .content_id = product_id,
                                             .content_type = row->name()});
}

// The values go as one line of JSON text. The `replace` handler matters for player-made text: with
// the default one, `dump` throws on bytes that are not valid UTF-8, while here they become
// replacement characters.
void FacebookIosAdapter::report(std::string_view method, const std::string& event, const Json& values) {
    call(method, {{"event", event}, {"values", values.dump(-1, ' ', false, Json::error_handler_t::replace)}});
}

// The share type makes no difference here. The title, picture and link are the game's, and only
// the text comes from the share box.
void FacebookIosAdapter::share(ShareType) {
    call("fbAppShare",
         {{"title", LANG("SHARE_TITLE")},
          {"desc", shared().selo_share_box->share_text},
          {"pic_url", config().game.SHARE_PICTURE_URL},
          {"link_url", config().game.SHARE_LINK_URL}},
         owned(this, [this](const HostTable& answer) { shareCallback(textOf(answer, "code")); }));
}

// The quit does not wait for the answer to the logout, and the exit mode is the empty text.
void FacebookIosAdapter::exitGame() {
    logout(kToExit);
    director().end(Director::Ending::Quit);
}

void PublisherIosAdapter::setSdkPlatform() {
    StartServices::startLogo();
}

std::string PublisherIosAdapter::getMainChannel() {
    return helper::CallOCHelper::callOCGetMainChannel();
}

void PublisherIosAdapter::login(SdkLoginScene*) {
    call("doLogin", {}, helper::CallOCHelper::SuccessLogin);
}

// This kit has no guest to bind and no account to switch to in game: an answer with no login scene is dropped.
void PublisherIosAdapter::sdkLoginBack(const std::string& account) {
    // The hooks are cleared and the relogin button's action is stopped first, so that they do not
    // act on a login that has been answered. `loginWebServer` takes no argument, so the account is
    // stored in the scene before it.
    const auto scene = shared().selo_login_scene;
    if (!scene) return;
    shared().loginForegroundProcess = nullptr;
    shared().loginBackgroundProcess = nullptr;
    scene->stop(SdkLoginScene::TAG_CREATE_RELOGIN_BUTTON);
    helper::pop::waiting(false);
    scene->original_account = account;
    scene->loginWebServer();
}

void PublisherIosAdapter::onLoginResp(SdkLoginScene&, const LogicMsg_pb::LoginResp& reply) {
    if (reply.result() == 0) reportRole(reply);
}

// The kit is not asked. The token is emptied before the signal, so whoever hears the signal no
// longer finds the old one.
void PublisherIosAdapter::switchAccount() {
    if (!state::loggedIn()) return;
    net().login_token = "";
    shared().toggle_account.emit();
}

// The kit's answer carries a result code, which goes to the screen that is open or else to the common messages.
void PublisherIosAdapter::chargeOrderBack(const ChargeOrder& order) {
    // Two ids are in play: the screen's is the game's own and is the key of the table, while the
    // order's is the store's and goes to the kit. The price is the screen's too, so an order that
    // returns after the screen has closed is not paid.
    const auto screen = shared().selo_charge_layer;
    if (!screen || !screen->value) return;
    const auto row = csv<RechargeRow>(screen->value->recharge_id);
    if (!row) return;
    call("doPay", paymentValues(row, screen->value->price, order.recharge_id, order.order_id),
         owned(this, [](const HostTable& answer) {
             // A code that is not a number is logged, and no screen is told.
             const auto code = parseNumber<int>(textOf(answer, "code"));
             if (!code) return log::warning("the kit's payment answered without a code");
             helper::sdkInterface::tellChargeScreen(static_cast<PayResultCode>(*code));
         }));
}

// The callback captures nothing and goes through `helper::sdk`, so the answer reaches the adapter
// in use at that time.
void PublisherIosAdapter::share(ShareType) {
    helper::CallOCHelper::callOCWechatShare(
        {{"imageUrl", config().game.SHARE_PICTURE_URL},
         {"url", config().game.SHARE_LINK_URL},
         {"title", LANG("SHARE_TITLE")},
         {"text", shared().selo_share_box->share_text}},
        [](const HostTable& answer) { helper::sdk::shareCallback(textOf(answer, "code")); });
}

void PublisherIosAdapter::shareCallback(const std::string& code) {
    // The box is looked up again, as it may have closed during the share; then there is neither a
    // reward nor a message.
    const auto box = shared().selo_share_box;
    if (!box) return;
    if (code == std::to_string(kShareSuccess)) return box->claimReward();
    helper::pop::message(LANG("SHARE_FAIL"));
}

// Unlike the Facebook edition, this one sends the kit no logout first.
void PublisherIosAdapter::exitGame() {
    director().end(Director::Ending::Quit);
}

}  // namespace korvane
