#include "host/simulated/SimulatedHost.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Director.h"

namespace korvane {
namespace {

using namespace engine;

constexpr auto kAppVersion = "1.0.0";

/// The places of the callbacks that `fbInit` hands over.
enum SocialCallback { kLoginAnswer, kLogoutAnswer, kShareAnswer };

/// What the store answers to a call of `purchase` that is paid.
std::string receiptFor(const HostCall& purchase) {
    const nlohmann::json signed_data{{"productId", toText(checkedAt(purchase.arguments, 1))}};
    const auto order_id = std::get<std::int64_t>(checkedAt(purchase.arguments, 0));
    return nlohmann::json{{"orderid", order_id}, {"signdata", signed_data.dump()}}.dump();
}

}  // namespace

SimulatedHost::SimulatedHost(Platform platform) : facts{platform, "linux", "desktop"} {
    if (platform == Platform::Android) actAsAndroid();
    if (platform == Platform::Ios) actAsIos();
}

void SimulatedHost::actAsAndroid() {
    facts = {Platform::Android, "android", "Simulated Android phone"};
    returns("getUUID", "simulated-android-device");
    returns("getPushid", "simulated-android-push");
    returns("getVersion", kAppVersion);
    returns("getMainChannelFromApplication", "QAR9");
    returns("getUseAnalytics", "false");
    returns("channelId", "QAR9");
    returns("userId", kKitAccount);
    onCall("onKillProcessOrExit", [](const HostCall&) { director().end(Director::Ending::Quit); });
    onCall("restartGame", [](const HostCall&) { director().end(Director::Ending::Restart); });
    onCall("fbLogin", [this](const HostCall&) { answerText("fbInit", kKitAccount, kLoginAnswer); });
    onCall("fbLogout",
           [this](const HostCall& call) { answerText("fbInit", toText(checkedAt(call.arguments, 0)), kLogoutAnswer); });
    onCall("fbShareLink", [this](const HostCall&) { answerText("fbInit", "0", kShareAnswer); });
    onCall("purchase", [this](const HostCall& call) { answerText("googlePayInit", receiptFor(call)); });
}

void SimulatedHost::actAsIos() {
    facts = {Platform::Ios, "ios", "Simulated iOS phone"};
    returns("getUUID", "simulated-ios-device");
    returns("getPushID", "simulated-ios-push");
    returns("getVersion", kAppVersion);
    returns("getMainChannel", "AppStore");
    returns("isNotVersionSix", "NOTSIX");
    onCall("doLogin", [this](const HostCall& call) { answerTable(call.method, {{"account", kKitAccount}}); });
    for (const auto* method : {"doWechatShare", "fbAppShare"}) {
        onCall(method, [this](const HostCall& call) { answerTable(call.method, {{"code", kShareSuccess}}); });
    }
}

void SimulatedHost::setUserId(const std::string& user_id) {
    take({.receiver = "crash kit", .method = "setUserId", .arguments = {user_id}});
}

void SimulatedHost::reportException(const std::string& message, const std::string& stack_trace) {
    take({.receiver = "crash kit", .method = "reportException", .arguments = {message, stack_trace}});
}

HostResult SimulatedHost::callJava(std::string_view class_name, std::string_view method,
                                   const std::vector<JavaArgument>& arguments, std::string_view descriptor) {
    if (facts.platform != Platform::Android) return std::nullopt;
    HostCall call{
        .receiver = std::string(class_name), .method = std::string(method), .descriptor = std::string(descriptor)};
    const auto pass = [&]<class T>(const T& argument) {
        if constexpr (std::is_same_v<T, TextCallback>) {
            call.text_callbacks.push_back(argument);
            call.arguments.emplace_back(++last_handle);
        } else {
            call.arguments.emplace_back(argument);
        }
    };
    for (const auto& argument : arguments) std::visit(pass, argument);
    return take(std::move(call));
}

void SimulatedHost::analyticsLogin(const std::string& account_id) {
    take({.method = "analyticsLogin", .arguments = {account_id}});
}

HostResult SimulatedHost::callObjectiveC(std::string_view class_name, std::string_view method, const HostTable& values,
                                         TableCallback callback) {
    if (facts.platform != Platform::Ios) return std::nullopt;
    return take({.receiver = std::string(class_name),
                 .method = std::string(method),
                 .values = values,
                 .table_callback = std::move(callback)});
}

}  // namespace korvane
