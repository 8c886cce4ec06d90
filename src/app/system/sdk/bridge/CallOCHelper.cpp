/*
 * Passes calls to `SDKHelper` in the iOS host and reads its answers. The functions here reach the
 * host through `call`, which off iOS returns an empty result at once, without a log line, and on
 * iOS logs a failure. The text getters turn both cases into their fallback. `SuccessLogin` is the
 * way back, handing the kit's account to the login code.
 */
#include "app/system/sdk/bridge/CallOCHelper.h"

#include "app/global/PlayerManager.h"
#include "app/system/sdk/SdkHelper.h"
#include "engine/scene/Director.h"
#include "host/Host.h"

namespace korvane::helper::CallOCHelper {
namespace {

bool onIos() {
    return host().device().platform == Platform::Ios;
}

std::string textFrom(std::string_view method, const std::string& fallback = "") {
    return toText(call(method).value_or(fallback));
}

HostTable roleValues() {
    const auto& player = state::player();
    return {{"roleId", std::to_string(player.account_id())},
            {"roleName", player.name()},
            {"roleLevel", player.level()},
            {"serverId", player.server_id()}};
}

}  // namespace

HostResult call(std::string_view method, const HostTable& values, TableCallback callback) {
    if (!onIos()) return std::nullopt;
    auto result = host().callObjectiveC("SDKHelper", method, values, std::move(callback));
    if (!result) log::warning("the host call SDKHelper.{} failed", method);
    return result;
}

std::string isNotVersionSix() {
    // The fallback also holds off iOS, where no call is made.
    return textFrom("isNotVersionSix", "NOTSIX");
}

void callOCCreateRole() {
    // `call` checks the platform too, but only after its arguments are built; the check here
    // spares reading the player's state.
    if (onIos()) call("doCreateRole", roleValues());
}

void callOCLoginServer() {
    if (!onIos()) return;
    auto values = roleValues();
    values["account"] = state::player().account();
    call("doLoginServer", values);
}

void callOCWechatShare(const HostTable& content, TableCallback callback) {
    call("doWechatShare", content, std::move(callback));
}

std::string callOCGetMainChannel() {
    return textFrom("getMainChannel");
}

std::string callOCGetUUID() {
    return textFrom("getUUID");
}

std::string callOCGetPushID() {
    return textFrom("getPushID");
}

std::string callOCGetVersion() {
    return textFrom("getVersion");
}

void gotoAppStore() {
    call("gotoAppStore");
}

void callOCOpenUrl(const std::string& url) {
    call("doOpenUrl", {{"url", url}});
}

void SuccessLogin(const HostTable& answer) {
    if (director().scene()) sdk::sdkLoginBack(textOf(answer, "account"));
}

// Names a file for three channels and gives "" for the others. Off iOS it returns before the
// channel is asked for.
std::string getGameLogo() {
    if (!onIos()) return "";
    const auto channel = sdk::getMainChannel();
    return channel == "111442" || channel == "111447" || channel == "111448" ? "logo_comm.png" : "";
}

}  // namespace korvane::helper::CallOCHelper
