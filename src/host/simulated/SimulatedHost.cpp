/*
 * Scripts a desktop, an Android phone or an iOS phone by filling the inherited call book with
 * results and effects. The constructor picks the script by platform, and a desktop gets none
 * beyond the agent's. The two bridges turn a client's call into a HostCall and pass it to take,
 * which runs the matching behaviour. Many answers go to a callback that an earlier set-up call
 * such as fbInit or initCalVine handed over, so that call must already be in the book.
 */
#include "host/simulated/SimulatedHost.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/scene/Director.h"

namespace korvane {
namespace {

using namespace engine;

constexpr auto kAppVersion = "1.0.0";
/// The channels of the simulated kits, which sign as the default channel and the store's, and have their own
/// product ids in the recharge table.
constexpr auto kAndroidChannel = "990001";
constexpr auto kIosChannel = "990002";
/// What the book keeps in the place of a callback.
constexpr auto kCallbackMark = "(callback)";

/// The places of the callbacks that `fbInit` hands over.
enum SocialCallback { kLoginAnswer, kLogoutAnswer, kShareAnswer };
/// And those of `initCalVine`.
enum OverseasCallback {
    // Each value is an index into text_callbacks, which counts the callbacks alone and not the
    // arguments between them. The order must stay that in which initCalVine receives them.
    kOverseasInit,
    kOverseasLogin,
    kOverseasLogout,
    kOverseasPurchase,
    kOverseasSubscription,
    kOverseasShare
};

std::string argumentText(const HostCall& call, std::size_t place) {
    return toText(checkedAt(call.arguments, place));
}

}  // namespace

// The agent member has scripted its own methods before this body runs, so a script added below
// under the same full name would replace the agent's.
SimulatedHost::SimulatedHost(Platform platform) : facts{platform, "linux", "desktop"} {
    if (platform == Platform::Android) actAsAndroid();
    if (platform == Platform::Ios) actAsIos();
}

void SimulatedHost::actAsAndroid() {
    facts = {Platform::Android, "android", "Simulated Android phone"};
    returns("getUUID", "simulated-android-device");
    returns("getPushid", "simulated-android-push");
    returns("getVersion", kAppVersion);
    returns("getMainChannelFromApplication", kAndroidChannel);
    returns("getUseAnalytics", "false");
    // The agent asks for channelId and userId under the receiver "agent". With no script for the
    // full name, the lookup falls back to these bare names.
    returns("channelId", kAndroidChannel);
    returns("userId", kKitAccount);
    onCall("onKillProcessOrExit", [](const HostCall&) { director().end(Director::Ending::Quit); });
    onCall("restartGame", [](const HostCall&) { director().end(Director::Ending::Restart); });
    // The answer goes to the first callback of the latest fbInit; without such a call, answerText
    // throws.
    onCall("fbLogin", [this](const HostCall&) { answerText("fbInit", kKitAccount, kLoginAnswer); });
    onCall("fbLogout",
           [this](const HostCall& call) { answerText("fbInit", toText(checkedAt(call.arguments, 0)), kLogoutAnswer); });
    // Both kits share through this method. Once initCalVine has been called, its sixth callback
    // gets the answer; otherwise the third one of fbInit does.
    onCall("fbShareLink", [this](const HostCall&) {
        if (!calls("initCalVine").empty()) return answerText("initCalVine", "0", kOverseasShare);
        answerText("fbInit", "0", kShareAnswer);
    });
    onCall("purchase", [this](const HostCall& call) { answerText("googlePayInit", receiptFor(call)); });
    actAsOverseasKit();
    actAsAggregator();
}

std::string SimulatedHost::receiptFor(const HostCall& purchase) const {
    // The order id must arrive as a whole number, since std::get throws for any other kind. The
    // product id may be of any kind, as toText converts it.
    const auto order_id = std::get<std::int64_t>(checkedAt(purchase.arguments, 0));
    const auto product_id = toText(checkedAt(purchase.arguments, 1));
    if (store) return store(order_id, product_id);
    const nlohmann::json signed_data{{"productId", product_id}};
    // The signed part is JSON kept as a text inside the outer JSON, so a reader parses twice.
    // Order 7 of product "gem" gives orderid 7 and a signdata text that itself reads
    // {"productId":"gem"}.
    return nlohmann::json{{"orderid", order_id}, {"signdata", signed_data.dump()}}.dump();
}

void SimulatedHost::actAsOverseasKit() {
    onCall("initCalVine", [this](const HostCall& call) { answerText(call.method, "0", kOverseasInit); });
    const nlohmann::json signed_in{{"code", 0}, {"uin", kKitAccount}};
    // The receiver in the name keeps this script to AppActivity, as the agent has a login too. The
    // answer is {"code":0,"uin":"70001"}, built once and copied into the effect.
    onCall("AppActivity.login",
           [this, answer = signed_in.dump()](const HostCall&) { answerText("initCalVine", answer, kOverseasLogin); });
    onCall("AppActivity.logout",
           [this](const HostCall& call) { answerText("initCalVine", argumentText(call, 0), kOverseasLogout); });
    for (const auto& [method, place] :
         {std::pair{"purchaseCalVine", kOverseasPurchase}, {"subscribe", kOverseasSubscription}}) {
        // The place is copied, since the list it comes from ends with the loop. Arguments 12 and
        // "p3" give the answer "0:12:p3".
        onCall(method, [this, place](const HostCall& call) {
            answerText("initCalVine", fmt::format("0:{}:{}", argumentText(call, 0), argumentText(call, 1)), place);
        });
    }
    // The web payment's page takes the token, and the player pays there.
    hides("purchaseXsolla", 0);
    onCall("purchaseXsolla", [this](const HostCall& call) { answerText(call.method, "0:paid"); });
}

void SimulatedHost::actAsAggregator() {
    // The methods of this kit hand over their callback in the call itself, so the answer looks up
    // the same method name.
    onCall("ryLogin", [this](const HostCall& call) { answerText(call.method, kKitAccount); });
    onCall("anthorAccount", [this](const HostCall& call) { answerText(call.method, ""); });
    // The kit's codes are one above the client's.
    onCall("ryPay", [this](const HostCall& call) { answerText(call.method, "1"); });
    returns("is_center_show", std::int64_t{1});
}

void SimulatedHost::actAsIos() {
    facts = {Platform::Ios, "ios", "Simulated iOS phone"};
    returns("getUUID", "simulated-ios-device");
    returns("getPushID", "simulated-ios-push");
    returns("getVersion", kAppVersion);
    returns("getMainChannel", kIosChannel);
    returns("isNotVersionSix", "NOTSIX");
    // This login and the shares below need a callback, or answerTable throws. doLogout and doPay
    // may come without one and then get no answer.
    onCall("doLogin", [this](const HostCall& call) { answerTable(call.method, {{"account", kKitAccount}}); });
    for (const auto* method : {"doWechatShare", "fbAppShare"}) {
        onCall(method, [this](const HostCall& call) { answerTable(call.method, {{"code", kShareSuccess}}); });
    }
    onCall("doLogout", [this](const HostCall& call) {
        if (call.table_callback) answerTable(call.method, call.values);
    });
    // Paid at once; an edition that reads the store's answer finds the product and the order in it.
    onCall("doPay", [this](const HostCall& call) {
        if (!call.table_callback) return;
        // The ids come back as texts whatever kind they were sent as: an orderId of 12 returns as
        // "12", and one that was not sent as "".
        answerTable(call.method, {{"code", std::int64_t{0}},
                                  {"productId", textOf(call.values, "rechargeId")},
                                  {"orderid", textOf(call.values, "orderId")}});
    });
}

void SimulatedHost::setUserId(const std::string& user_id) {
    // A test can find this call as "crash kit.setUserId".
    take({.receiver = "crash kit", .method = "setUserId", .arguments = {user_id}});
}

void SimulatedHost::reportException(const std::string& message, const std::string& stack_trace) {
    take({.receiver = "crash kit", .method = "reportException", .arguments = {message, stack_trace}});
}

HostResult SimulatedHost::callJava(std::string_view class_name, std::string_view method,
                                   const std::vector<JavaArgument>& arguments, std::string_view descriptor) {
    // This comes before the call is built, so a call for the wrong platform leaves no entry in the
    // book.
    if (facts.platform != Platform::Android) return std::nullopt;
    HostCall call{
        .receiver = std::string(class_name), .method = std::string(method), .descriptor = std::string(descriptor)};
    // A callback leaves a mark among the arguments, so those after it keep their places. For "a",
    // a callback and 5, the book holds "a", "(callback)" and 5, and the callback has place 0 in
    // text_callbacks.
    const auto pass = [&]<class T>(const T& argument) {
        if constexpr (std::is_same_v<T, TextCallback>) {
            call.text_callbacks.push_back(argument);
            call.arguments.emplace_back(std::string(kCallbackMark));
        } else {
            call.arguments.emplace_back(argument);
        }
    };
    for (const auto& argument : arguments) std::visit(pass, argument);
    return take(std::move(call));
}

void SimulatedHost::analyticsLogin(const std::string& account_id) {
    // Booked on every platform and without a receiver, so a script for it uses the bare method
    // name.
    take({.method = "analyticsLogin", .arguments = {account_id}});
}

HostResult SimulatedHost::callObjectiveC(std::string_view class_name, std::string_view method, const HostTable& values,
                                         TableCallback callback) {
    if (facts.platform != Platform::Ios) return std::nullopt;
    // The callback travels only in table_callback and leaves no mark among the values, unlike on
    // Android.
    return take({.receiver = std::string(class_name),
                 .method = std::string(method),
                 .values = values,
                 .table_callback = std::move(callback)});
}

}  // namespace korvane
