/*
 * Drives the `ry` kit through named Java calls and turns its answers back into client events. The
 * login, switch and payment answers are callbacks that enter through `helper::sdk`, so none of
 * them holds a pointer to the adapter. A login answer either continues the login in progress or,
 * during a session, is stored in the profile before `toggle_account` is emitted. Role reports and
 * payments read the player's state at the moment of the call, and payment results go to the open
 * charge screen.
 */
#include "app/system/sdk/AggregatorAdapter.h"

#include "app/config/Lang.h"
#include "app/csv/rows/RechargeRow.h"
#include "app/face/LoginAccount.h"
#include "app/face/Net.h"
#include "app/face/Profile.h"
#include "app/face/StartServices.h"
#include "app/global/PlayerManager.h"
#include "app/global/State.h"
#include "app/global/profile/GameProfile.h"
#include "app/protobuf/logic/Login.pb.h"
#include "app/system/sdk/PlatformHelper.h"
#include "app/system/sdk/SdkHelper.h"
#include "app/system/sdk/bridge/CallJavaHelper.h"
#include "engine/scene/Director.h"

namespace korvane {
namespace {

using helper::CallJavaHelper::call;
using helper::sdkInterface::shared;

TextCallback loginAnswer() {
    return [](const std::string& account) { helper::sdk::sdkLoginBack(account); };
}

TextCallback switchAnswer() {
    return [](const std::string&) { helper::sdk::switchAccountCallBack(); };
}

/// The kit's payment codes are the client's plus one.
TextCallback paymentAnswer() {
    // An answer of "1" becomes client code 0, and "0" becomes -1. Text that is no number is logged
    // and dropped, so the charge screen hears nothing from it.
    return [](const std::string& answer) {
        const auto code = parseNumber<int>(answer);
        if (!code) return log::warning("the kit's payment answer is no code");
        helper::sdk::ChargeListener(static_cast<PayResultCode>(*code - 1));
    };
}

/// The kit's number for an event of `onLog`.
std::int64_t reportNumber(AppEvent event) {
    switch (event) {
        case AppEvent::REGISTER: return 1;
        case AppEvent::UPGRADE: return 2;
        case AppEvent::LOGIN: return 3;
        // Events without a case of their own go out under the client's enum value, so renumbering
        // `AppEvent` would change what the kit receives for them.
        default: return static_cast<std::int64_t>(event);
    }
}

std::string guildName() {
    const auto& name = state::player().league_name();
    // The kit gets the localized word for "none" rather than an empty guild name.
    return name.empty() ? LANG("NONE") : name;
}

}  // namespace

void AggregatorAdapter::setSdkPlatform() {
    call("ry_init_my", {loginAnswer(), switchAnswer()});
    StartServices::startLogo();
}

std::string AggregatorAdapter::getMainChannel() {
    return helper::CallJavaHelper::getMainChannel();
}

void AggregatorAdapter::login(SdkLoginScene*) {
    call("ryLogin", {loginAnswer()});
}

void AggregatorAdapter::sdkLoginBack(const std::string& account) {
    net().login_token = account;
    // Stops when `continueLogin` has taken the account, or when no session is running that could
    // be switched. What remains is an answer that arrives in the middle of a session, which means
    // another account.
    if (helper::sdkInterface::continueLogin(account) || !state::loggedIn()) return;
    // The one answer serves as both account and token. Both must be stored before the signal,
    // because its listeners may start the next login at once.
    profile().setUpdateAccount(account);
    profile().setUpdateToken(account);
    shared().toggle_account.emit();
}

void AggregatorAdapter::onLoginResp(SdkLoginScene&, const LogicMsg_pb::LoginResp& reply) {
    // A refused login has no role to report, so neither the kit nor the statistics hear of it.
    if (reply.result() != 0) return;
    onLog(AppEvent::LOGIN, {});
    helper::platform::biSDKLogin(std::to_string(reply.player().account_id()), reply.player().server_id());
}

void AggregatorAdapter::switchAccount() {
    call("anthorAccount", {switchAnswer()});
}

void AggregatorAdapter::switchAccountCallBack() {
    if (state::loggedIn()) shared().toggle_account.emit();
}

void AggregatorAdapter::onLog(AppEvent event, const std::optional<PurchaseRecord>&) {
    // A role without a name is not reported yet. The purchase record is not used here, so a
    // purchase event carries the role's data alone.
    if (!state::loggedIn() || state::player().name().empty()) return;
    const auto& player = state::player();
    call("dataUpload", {reportNumber(event), std::to_string(player.account_id()), player.name(),
                        std::to_string(player.level()), std::to_string(player.point()), std::to_string(player.vip()),
                        guildName(), std::to_string(player.server_id()), loginAccount().zone_name});
}

void AggregatorAdapter::chargeOrderBack(const ChargeOrder& order) {
    const auto screen = shared().selo_charge_layer;
    // The order reply can arrive after the screen has closed or its product was cleared. Without
    // the product there is no price or recharge id to pay with, so the kit is not called.
    if (!screen || !screen->value) return;
    const auto& product = *screen->value;
    const auto row = csv<RechargeRow>(product.recharge_id);
    if (!row) return;
    const auto& player = state::player();
    // The kit reads these by position, so order and types must stay as they are: the price comes
    // first and the callback last.
    call("ryPay", {product.price, std::to_string(product.recharge_id), row->name(), std::to_string(player.server_id()),
                   std::string("1"), std::to_string(player.account_id()), player.name(), std::to_string(player.level()),
                   std::to_string(player.point()), row->desc1(), order.order_id, std::to_string(player.vip()),
                   guildName(), loginAccount().zone_name, loginAccount().original_account, paymentAnswer()});
}

void AggregatorAdapter::ChargeListener(PayResultCode code, const std::string&, const HostTable&) {
    // The result is for the open screen alone; once that is closed, the code is dropped.
    if (const auto screen = shared().selo_charge_layer) screen->onResult(code, {}, {});
}

// Whatever number the kit answers, it has a user centre; only a failed call says that it has none.
bool AggregatorAdapter::userCenter() {
    return helper::CallJavaHelper::callForInteger("is_center_show").has_value();
}

void AggregatorAdapter::userCenterEnter() {
    call("ryUserCenter");
}

bool AggregatorAdapter::addKeyPadEvent() {
    // Shows the kit's own exit page and leaves the game running; the return value tells the caller
    // whether the call went through.
    return call("exitGame");
}

void AggregatorAdapter::exitGame() {
    call("exitGame");
    helper::CallJavaHelper::KillProcessOrExit();
    director().end(Director::Ending::Quit);
}

}  // namespace korvane
