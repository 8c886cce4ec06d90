/*
 * Calls methods of two Android classes by name. `invoke` derives the JNI signature from the
 * arguments' types, makes the call through the host and logs a failure; the functions built on it
 * turn the result into a flag, a text or a number. A failed text call gives "", so a caller cannot
 * tell it from an empty answer.
 */
#include "app/system/sdk/bridge/CallJavaHelper.h"

#include <array>

#include "app/Prelude.h"

namespace korvane::helper::CallJavaHelper {
namespace {

constexpr auto kActivity = "AppActivity";
constexpr auto kGameHelper = "GameHelper";

constexpr auto kTextType = "Ljava/lang/String;";
constexpr auto kNoType = "V";
/// By the alternatives of `JavaArgument`. A callback travels as an integer handle.
constexpr std::array kArgumentTypes{"Z", "I", "F", kTextType, "I"};
// Checks the count alone: reordering the alternatives of `JavaArgument` would still compile but
// give wrong signatures.
static_assert(kArgumentTypes.size() == std::variant_size_v<JavaArgument>);

// A text and an integer with no result, as in `biSDKLogin`, give "(Ljava/lang/String;I)V". JNI
// finds a method only by its exact signature, so the Java side must match it.
HostResult invoke(std::string_view class_name, std::string_view method, const std::vector<JavaArgument>& arguments,
                  std::string_view result_type) {
    std::string types;
    for (const auto& argument : arguments) types += kArgumentTypes[argument.index()];
    auto result = host().callJava(class_name, method, arguments, fmt::format("({}){}", types, result_type));
    if (!result) log::warning("the host call {}.{} failed", class_name, method);
    return result;
}

std::string textFrom(std::string_view class_name, std::string_view method,
                     const std::vector<JavaArgument>& arguments = {}) {
    return toText(invoke(class_name, method, arguments, kTextType).value_or(""));
}

}  // namespace

bool call(std::string_view method, const std::vector<JavaArgument>& arguments) {
    return invoke(kActivity, method, arguments, kNoType).has_value();
}

std::string callForText(std::string_view method, const std::vector<JavaArgument>& arguments) {
    return textFrom(kActivity, method, arguments);
}

std::optional<std::int64_t> callForInteger(std::string_view method) {
    const auto result = invoke(kActivity, method, {}, "I");
    // Absent rather than 0 for a failed call or another type, so that a real 0 can be told apart.
    if (const auto* number = result ? std::get_if<std::int64_t>(&*result) : nullptr) return *number;
    return std::nullopt;
}

std::string getObbFilePath() {
    return callForText("getObbPath");
}

void KillProcessOrExit() {
    call("onKillProcessOrExit");
}

std::string getMainChannel() {
    return callForText("getMainChannelFromApplication");
}

// The host answers with a text; anything but exactly "true", the "" of a failed call included,
// counts as off.
bool getUseAnalytics() {
    return callForText("getUseAnalytics") == "true";
}

std::string getSoundFormat() {
    return callForText("getSoundFormat");
}

std::string getUUID() {
    return textFrom(kGameHelper, "getUUID");
}

std::string getAppID() {
    return textFrom(kGameHelper, "getAppid");
}

std::string getPushID() {
    return textFrom(kGameHelper, "getPushid");
}

void biSDKLogin(const std::string& role_id, int zone_id) {
    call("biSDKLogin", {role_id, zone_id});
}

std::string getVersion() {
    return callForText("getVersion");
}

void restartGame() {
    call("restartGame");
}

std::string getMarloChannelID() {
    return callForText("getMarloChannelID");
}

void openUrl(const std::string& url) {
    call("openUrl", {url});
}

}  // namespace korvane::helper::CallJavaHelper
