/*
 * Connects the game to a publisher's kit through a plug-in agent, for login, account switch, role
 * reports, payment, sharing and exit. `setSdkPlatform` has to run first: until it has fetched the
 * agent, the other methods find no plug-in to call. The kit's answers come back through listeners
 * that go by way of `helper::sdk`, and are matched with the login scene, charge layer or share box
 * that `shared()` holds at that moment. `need_logout_response` and `charge_payNowing` carry state
 * from a call to its answer. `MarloAdapter` changes some of the steps and leaves the rest to
 * `AgentAdapter`.
 */
#include "app/system/sdk/AgentAdapter.h"

#include <nlohmann/json.hpp>

#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/RechargeRow.h"
#include "app/face/Click.h"
#include "app/face/ExitServices.h"
#include "app/face/LoginAccount.h"
#include "app/face/Net.h"
#include "app/face/Profile.h"
#include "app/face/StartServices.h"
#include "app/global/CommManager.h"
#include "app/global/PlayerManager.h"
#include "app/global/State.h"
#include "app/global/profile/GameProfile.h"
#include "app/helper/ui/PopHelper.h"
#include "app/protobuf/logic/Login.pb.h"
#include "app/system/sdk/PlatformHelper.h"
#include "app/system/sdk/SdkHelper.h"
#include "app/system/sdk/bridge/CallJavaHelper.h"
#include "app/system/web/JsonValue.h"
#include "engine/base/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/widget/Button.h"
#include "host/Host.h"
#include "host/PluginAgent.h"

namespace korvane {
namespace {

using Json = nlohmann::json;
using helper::sdkInterface::shared;

constexpr double kDeferral = 0.2;
constexpr double kLoginPause = 0.1;
constexpr double kKitPause = 0.3;
constexpr double kShareSettles = 1;
constexpr double kStartButtonWait = 2;
constexpr int kMaskZ = 99998;
constexpr auto kMask = "sdk_login_mask";

/// A login answer in game, and a logout that no switch asked for, change nothing on this channel.
constexpr std::string_view kQuietChannel = "000015";
/// On these, the kit's exit page hands the player to the game's own exit alert.
constexpr std::string_view kOwnExitChannels[]{"000009", "000116"};
constexpr auto kOwnExit = "onGameExit";
/// On this, the kit's login page can be lost behind the app, and a button brings it back.
constexpr std::string_view kStartButtonChannel = "000005";

constexpr int kCoinRate = 10;
/// The role report's `roleLevelMTime` for every event but a level-up.
constexpr auto kNoLevelTime = "-1";

std::string tokenOf(const std::string& message) {
    return JsonValue::parse(message)["token"].text();
}

bool isJsonText(const std::string& message) {
    return !message.empty() && JsonValue::parse(message).present();
}

}  // namespace

UserPlugin* AgentAdapter::userPlugin() {
    // Null both without an agent and without a user plug-in, so that callers need one test for the
    // two cases.
    return selosdk_agent ? selosdk_agent->userPlugin() : nullptr;
}

bool AgentAdapter::callIfSupported(std::string_view function, const UserPlugin::Parameter& parameter) {
    auto* user = userPlugin();
    // False means that nothing was called, and callers choose their fallback by it:
    // `switchAccount` goes on to a logout, and `addKeyPadEvent` passes it on so that the game asks
    // its own exit question.
    if (!user || !user->supports(function)) return false;
    user->call(function, parameter);
    return true;
}

void AgentAdapter::deferred(std::function<void()> step) {
    const auto scene = director().scene();
    // With no running scene to carry the delay, the step runs at once, inside the caller. A step
    // must therefore not count on the code after `deferred` having run.
    if (!scene) return step();
    scene->perform(owned(this, std::move(step)), kDeferral);
}

void AgentAdapter::logInAgain() {
    if (auto* user = userPlugin()) user->login();
}

void AgentAdapter::setSdkPlatform() {
    selosdk_agent = host().pluginAgent();
    // Without an agent or its user plug-in, no init answer could ever come.
    if (!selosdk_agent) return deferred([] { helper::sdkInterface::exitForInitFailure(); });
    const auto& settings = config();
    selosdk_agent->init({.app_id = settings.kit_app_id,
                         .app_key = settings.kit_app_key,
                         .app_secret = settings.kit_app_secret,
                         .login_check_url = settings.kit_login_check_url});
    selosdk_agent->loadAllPlugins();
    // Fetched after `loadAllPlugins`, since the agent has its plug-ins to give only once they are
    // loaded.
    auto* user = userPlugin();
    if (!user) return deferred([] { helper::sdkInterface::exitForInitFailure(); });
    user->setActionListener(helper::sdk::setSdkPlatformListener);
}

void AgentAdapter::setSdkPlatformListener(UserPlugin&, UserActionCode code, const std::string& message) {
    if (!userPlugin()) return;
    switch (code) {
        case UserActionCode::InitSuccess:
            callIfSupported("getAnnouncementInfo");
            runtime().scheduler.after(this, kLoginPause, [] { StartServices::startLogo(); });
            return;
        case UserActionCode::InitFail: return deferred([] { helper::sdkInterface::exitForInitFailure(); });
        case UserActionCode::LoginSuccess:
        case UserActionCode::AccountSwitchSuccess: return onKitLogin(message);
        case UserActionCode::LoginCancel:
        case UserActionCode::LoginFail: return onLoginRefused();
        case UserActionCode::LogoutSuccess:
            // Ignored only when all three hold. A logout at the login scene, one that
            // `switchAccount` asked for, or one on another channel goes on to the step below.
            if (!shared().selo_login_scene && !need_logout_response && getMainChannel() == kQuietChannel) return;
            need_logout_response = false;
            // In game the signal leads to the account change; before login there is nothing to
            // leave, so the kit's login page simply opens again.
            return deferred([this] { state::loggedIn() ? shared().toggle_account.emit() : logInAgain(); });
        case UserActionCode::LogoutFail: need_logout_response = false; return;
        case UserActionCode::AccountSwitchFail: return logInAgain();
        case UserActionCode::ExitPage:
            // Both the channel and the message must match. Another message on these channels, or
            // any exit page on another channel, quits without a question.
            if (std::ranges::find(kOwnExitChannels, getMainChannel()) != std::end(kOwnExitChannels) &&
                message == kOwnExit) {
                return ExitServices::exitAlert();
            }
            return deferred([] { helper::sdk::exitGame(); });
        default: return;
    }
}

void AgentAdapter::onKitLogin(const std::string& message) {
    // Emptied first, so that an answer that is not JSON cannot leave the previous account's token
    // in use. The token is set at once, while the rest waits, so the deferred step already finds
    // it.
    net().login_token = "";
    if (isJsonText(message)) net().login_token = tokenOf(message);
    deferred([this] {
        const auto user_id = userPlugin() ? userPlugin()->userId() : "";
        // At the login scene this is an ordinary login and goes on there. Without that scene it is
        // a change of account during the game, handled below.
        if (shared().selo_login_scene) return helper::sdk::sdkLoginBack(user_id);
        if (!state::loggedIn() || getMainChannel() == kQuietChannel) return;
        // Stored before the signal goes out, so that whoever handles it finds the new account and
        // token in the profile.
        profile().setUpdateAccount(user_id);
        profile().setUpdateToken(net().login_token);
        shared().toggle_account.emit();
    });
}

void AgentAdapter::onLoginRefused() {
    deferred([this] { logInAgain(); });
}

std::string AgentAdapter::getMainChannel() {
    return selosdk_agent ? selosdk_agent->channelId() : "";
}

// Binding a guest and registering one call this without a scene; the login then waits on the global scheduler.
void AgentAdapter::login(SdkLoginScene* scene) {
    // The hooks are set just before the login page opens, so that a switch to the background or
    // back finds them from then on. `onEnterForeground` and `onEnterBackground` skip a hook that
    // is empty.
    const auto start = owned(this, [this] {
        shared().loginForegroundProcess = [] { helper::sdk::loginForegroundProcess(); };
        shared().loginBackgroundProcess = owned(this, [this] { loginBackgroundProcess(); });
        logInAgain();
    });
    if (scene) {
        scene->perform(start, kLoginPause);
    } else {
        runtime().scheduler.after(this, kLoginPause, start);
    }
}

void AgentAdapter::loginForegroundProcess() {
    const auto scene = shared().selo_login_scene;
    if (getMainChannel() != kStartButtonChannel || !scene) return;
    // The tag lets `loginBackgroundProcess` cancel the wait. If the app goes to the background
    // again within the 2 seconds, no button appears, and the next return starts a new wait.
    scene->perform(owned(this, [this] { addStartButton(); }), kStartButtonWait,
                   {.tag = SdkLoginScene::TAG_CREATE_RELOGIN_BUTTON});
}

void AgentAdapter::addStartButton() {
    const auto scene = shared().selo_login_scene;
    // Looked up afresh, since the scene may have gone during the wait. The mask's name keeps a
    // second return to the app from adding another button over the first.
    if (!scene || scene->child(kMask)) return;
    const auto mask = scene->add<Node>();
    mask->name(kMask).zOrder(kMaskZ);
    const auto button = mask->add<Button>("ui/login/login_button.png");
    button->name("btn_start");
    button->pos(screenSize().width / 2, screenSize().height / 2 - 200);
    const auto label = button->add<Sprite>("ui/font/start_game.png");
    label->pos(button->size().width / 2, button->size().height / 2 + 5);
    button->onTouch(ClickServices::commClickHandler(mask, [mask] {
        // Starts the login again by the usual way, with its short pause and its hooks, and then
        // takes the mask and its button away so that a later return can add new ones.
        helper::sdk::login(helper::sdkInterface::shared().selo_login_scene.get());
        mask->removeFromParent();
    }));
}

void AgentAdapter::loginBackgroundProcess() {
    if (const auto scene = shared().selo_login_scene) scene->stop(SdkLoginScene::TAG_CREATE_RELOGIN_BUTTON);
}

void AgentAdapter::onEnterForeground() {
    if (shared().loginForegroundProcess) shared().loginForegroundProcess();
}

void AgentAdapter::onEnterBackground() {
    callIfSupported("pause");
    if (shared().loginBackgroundProcess) shared().loginBackgroundProcess();
}

void AgentAdapter::sdkLoginBack(const std::string& user_id) {
    const auto scene = shared().selo_login_scene;
    if (!scene) return;
    // A kit without a tool bar skips this, and the login goes on regardless.
    callIfSupported("showToolBar", HostValue(std::int64_t{kToolBarMiddleLeft}));
    helper::sdkInterface::continueLogin(user_id);
}

void AgentAdapter::onLoginResp(SdkLoginScene& scene, const LogicMsg_pb::LoginResp& reply) {
    // Sent before the result is looked at, so the Java side hears of a refused login as well. The
    // reports below are for accepted ones only.
    helper::CallJavaHelper::call("setSeloSDKLogin", {scene.original_account});
    if (reply.result() != 0) return;
    onLog(AppEvent::LOGIN, {});
    const auto role_id = std::to_string(reply.player().account_id());
    helper::platform::biSDKLogin(role_id, reply.player().server_id());
    // A `last_login` of 0 marks a role that has never logged in before, and so one that is new.
    if (reply.player().last_login() == 0) helper::CallJavaHelper::call("setSeloSDKCreateRole", {role_id});
}

void AgentAdapter::switchAccount() {
    if (callIfSupported("accountSwitch")) return;
    if (auto* user = userPlugin(); user && user->supports("logout")) {
        // Set before the call, in case the kit answers from within it. The flag lets the answer
        // through on the quiet channel; a logout that fails clears it again.
        need_logout_response = true;
        user->call("logout");
        return;
    }
    // With neither function in the kit, the game changes accounts by itself, and only when
    // somebody is logged in.
    if (state::loggedIn()) shared().toggle_account.emit();
}

HostTable AgentAdapter::roleReport(AppEvent event) {
    const auto& player = state::player();
    const auto vip = std::to_string(player.vip());
    // The same three values also stand at the top level of the report. They are repeated here as
    // JSON text, where `MarloAdapter` leaves them when it removes the others.
    const Json ext{{"balance", std::to_string(player.money())}, {"partyName", player.league_name()}, {"vipLevel", vip}};
    return {{"roleId", std::to_string(player.account_id())},
            {"roleName", player.name()},
            {"roleLevel", std::to_string(player.level())},
            {"zoneId", std::to_string(player.server_id())},
            {"zoneName", loginAccount().zone_name},
            {"dataType", std::to_string(static_cast<int>(event))},
            {"roleCTime", std::to_string(player.create_time())},
            {"roleLevelMTime",
             event == AppEvent::UPGRADE ? std::to_string(state::comm().serverTime()) : std::string(kNoLevelTime)},
            {"balance", std::to_string(player.money())},
            {"partyName", player.league_name()},
            {"vipLevel", vip},
            {"ext", ext.dump(-1, ' ', false, Json::error_handler_t::replace)}};
}

void AgentAdapter::onLog(AppEvent event, const std::optional<PurchaseRecord>&) {
    // `roleReport` reads the player, who is there only after login. A role that has no name yet is
    // not reported either.
    if (!state::loggedIn() || state::player().name().empty()) return;
    if (auto* user = userPlugin(); user && user->supports("submitLoginGameRole")) {
        user->call("submitLoginGameRole", roleReport(event));
    }
}

void AgentAdapter::initCharge(ChargeScreen& screen) {
    // Without an agent the list is empty, and `chargeOrderBack` then has no plug-in to pay
    // through.
    screen.iap_plugin = selosdk_agent ? selosdk_agent->paymentPlugins() : std::vector<PaymentPlugin*>{};
    for (auto* plugin : screen.iap_plugin) {
        plugin->setPaymentListener([](PayResultCode code, const std::string& message, const HostTable& info) {
            helper::sdk::ChargeListener(code, message, info);
        });
    }
}

// A late answer, after the screen has closed, still reaches the player as a common message.
void AgentAdapter::ChargeListener(PayResultCode code, const std::string& message, const HostTable& info) {
    // Cleared for every result, success or not, so that the next order does not reset a payment
    // that has already ended.
    charge_payNowing = false;
    helper::sdkInterface::tellChargeScreen(code, message, info);
}

HostTable AgentAdapter::paymentParameters(const ChargeScreen::Product& product, const ChargeOrder& order) {
    const auto& player = state::player();
    const auto row = csv<RechargeRow>(product.recharge_id);
    // The channel's own product id where the table has a column for the channel, even an empty one.
    auto product_id = std::to_string(product.recharge_id);
    if (row) {
        // For recharge 12 on the channel `000005` the column is `channel_000005`. A cell with
        // `gem_12` replaces the id `12`, an empty cell sends an empty id, and a table without the
        // column leaves `12`.
        if (const auto cell = row->cell("channel_" + getMainChannel())) product_id = cell.text();
    }
    return {{"Coin_Rate", std::int64_t{kCoinRate}},
            {"Product_Count", std::string("1")},
            {"Product_Price", product.price},
            {"Product_Id", product_id},
            {"Product_Name", row ? row->name() : ""},
            {"Server_Id", std::int64_t{player.server_id()}},
            {"Role_Id", std::int64_t{player.account_id()}},
            {"Role_Name", player.name()},
            {"Role_Grade", std::int64_t{player.level()}},
            {"Role_Balance", std::int64_t{player.point()}},
            {"Coin_Name", LANG("POINT")},
            {"Vip_Level", std::int64_t{player.vip()}},
            {"Server_Name", std::to_string(player.server_id())},
            {"Party_Name", std::to_string(player.league_id())},
            {"EXT", order.order_id}};
}

void AgentAdapter::chargeOrderBack(const ChargeOrder& order) {
    const auto screen = shared().selo_charge_layer;
    // An order that arrives after the screen has closed, or with no product chosen, starts no
    // payment.
    if (!screen || !screen->value) return;
    // The flag is still set when the previous payment has had no answer. The agent is then reset
    // before the new payment starts.
    if (charge_payNowing && selosdk_agent) selosdk_agent->resetPayment();
    charge_payNowing = true;
    const auto parameters = paymentParameters(*screen->value, order);
    for (auto* plugin : screen->iap_plugin) plugin->pay(parameters);
}

void AgentAdapter::share(ShareType) {
    auto* plugin = selosdk_agent ? selosdk_agent->sharePlugin() : nullptr;
    const auto box = shared().selo_share_box;
    // Checked before anything is sent: the text comes from the box, and the result is shown there.
    if (!plugin || !box) return;
    plugin->setShareListener([](int code) { helper::sdk::shareCallback(std::to_string(code)); });
    const auto link = config().game.SHARE_LINK_URL;
    plugin->share({{"comment", ""},
                   {"imagePath", ""},
                   {"imageUrl", config().game.SHARE_PICTURE_URL},
                   {"siteUrl", link},
                   {"titleUrl", link},
                   {"url", link + "/"},
                   {"title", LANG("SHARE_TITLE")},
                   {"site", LANG("SHARE_TITLE")},
                   {"text", box->share_text}});
}

void AgentAdapter::shareCallback(const std::string& code) {
    const auto box = shared().selo_share_box;
    if (!box) return;
    // The code has travelled as text. Text that is not a number parses to nothing, which equals no
    // code and so counts as a failure.
    const bool succeeded = parseNumber<int>(code) == kShareSuccess;
    box.node()->perform(
        [box, succeeded] {
            // The box is left open here after a success, since claiming the reward is its own
            // affair; after a failure it is removed together with the message.
            if (succeeded) return box->claimReward();
            helper::pop::message(LANG("SHARE_FAIL"));
            box.node()->removeFromParent();
        },
        kShareSettles);
}

bool AgentAdapter::addKeyPadEvent() {
    // True means that the kit has taken over the back key, and the game shows no question of its
    // own. The kit's decision can come back as the `ExitPage` action.
    return callIfSupported("exit");
}

void AgentAdapter::exitGame() {
    callIfSupported("reportPlayTimeInfo");
    // The pause comes after the play time report, to give the kit a moment for it before the
    // process ends. The plug-ins are unloaded before the director stops.
    runtime().scheduler.after(this, kKitPause, [this] {
        helper::CallJavaHelper::KillProcessOrExit();
        if (selosdk_agent) selosdk_agent->unloadAllPlugins();
        director().end(Director::Ending::Quit);
    });
}

void MarloAdapter::onKitLogin(const std::string& message) {
    // Unlike the base, it keeps the token it had when the message is not JSON, and it does not
    // write the account or token to the profile before it raises the signal.
    if (isJsonText(message)) net().login_token = tokenOf(message);
    deferred([this] {
        const auto user_id = userPlugin() ? userPlugin()->userId() : "";
        if (shared().selo_login_scene) return helper::sdk::sdkLoginBack(user_id);
        if (state::loggedIn() && getMainChannel() != kQuietChannel) shared().toggle_account.emit();
    });
}

void MarloAdapter::onLoginRefused() {
    // Opens the login page again at once, inside the kit's callback, where the base waits 0.2
    // seconds.
    logInAgain();
}

HostTable MarloAdapter::roleReport(AppEvent event) {
    auto report = AgentAdapter::roleReport(event);
    // Removed from the top level only; `ext` was already turned into text and still holds them.
    for (const auto* plain : {"balance", "partyName", "vipLevel"}) report.erase(plain);
    return report;
}

void MarloAdapter::onLog(AppEvent event, const std::optional<PurchaseRecord>& purchase) {
    // The attribution calls need a login but not a role name. The name is checked in the base's
    // `onLog`, which comes last and concerns the role report alone.
    if (!state::loggedIn()) return;
    const auto& player = state::player();
    const auto role_id = std::to_string(player.account_id());
    const auto server_id = std::to_string(player.server_id());
    using helper::CallJavaHelper::call;
    if (event == kFirstLoginEvent) call("attributionEnterServer", {role_id, server_id});
    if (event == kEveryLoginEvent) call("attributionLogin", {role_id, server_id, std::int64_t{player.level()}});
    if (event == kKitPaymentEvent && marlo_pay_info) {
        const auto& info = *marlo_pay_info;
        const auto whole = [&](std::string_view key) {
            // The cast cuts off the fraction, so a price of 4.99 is reported as 4. A value that is
            // missing or not a number counts as 0.
            return static_cast<std::int64_t>(parseNumber<double>(textOf(info, key)).value_or(0));
        };
        call("attributionPayment", {textOf(info, "EXT"), whole("Product_Price"), whole("Role_Grade")});
    }
    AgentAdapter::onLog(event, purchase);
}

HostTable MarloAdapter::paymentParameters(const ChargeScreen::Product& product, const ChargeOrder& order) {
    // Kept after the payment has started, because the success report in `onLog` takes the order,
    // price and level from here and not from the kit's answer.
    marlo_pay_info = AgentAdapter::paymentParameters(product, order);
    return *marlo_pay_info;
}

void MarloAdapter::chargeOrderBack(const ChargeOrder& order) {
    // Taken down before the base looks for the screen, so that it goes away even when no payment
    // follows.
    helper::pop::waiting(false);
    AgentAdapter::chargeOrderBack(order);
}

void MarloAdapter::ChargeListener(PayResultCode code, const std::string& message, const HostTable& info) {
    // Reported before the screen is told, so the payment is recorded even if the screen has closed
    // by then.
    if (code == PayResultCode::kPaySuccess) onLog(kKitPaymentEvent, {});
    AgentAdapter::ChargeListener(code, message, info);
}

}  // namespace korvane
