/*
 * Builds the signed form that registers an account and reads the player's names out of the reply.
 * `registrationForm` gathers its own fields and hands them to `signedClientFields`, which adds the
 * account and the versions. The signing comes last there, so that it is given the complete list.
 */
#include "app/module/login/Registration.h"

#include "app/face/LoginAccount.h"
#include "app/face/Net.h"
#include "app/face/Profile.h"
#include "app/global/profile/GameProfile.h"
#include "app/net/MsgCenter.h"
#include "app/system/sdk/PlatformHelper.h"
#include "app/system/sdk/SdkHelper.h"
#include "engine/base/Strings.h"

namespace korvane {
namespace {

constexpr auto kMarloChannel = "111410";

}  // namespace

FormFields signedClientFields(const std::string& account, FormFields fields) {
    fields.emplace_back("account", account);
    fields.emplace_back("version", profile().getUpdateVersion(true));
    fields.emplace_back("app_version", helper::platform::getVersion());
    return helper::http::withAppSign(std::move(fields));
}

FormFields registrationForm(const std::string& original_account) {
    FormFields form{{"token", net().login_token},
                    {"uuid", helper::platform::getUUID()},
                    {"push_id", helper::platform::getPushID()}};
    // Sent empty, so that the form still carries these keys.
    for (const auto* unknown :
         {"nickname", "os_type", "os_version", "manufacturer", "model", "resolution", "provider"}) {
        form.emplace_back(unknown, "");
    }
    const auto login_type = loginAccount().is_guest ? "guest" : helper::sdk::getSDKName();
    if (!login_type.empty()) form.emplace_back("login_type", login_type);
    if (helper::sdk::getMainChannel() == kMarloChannel) {
        form.emplace_back("marlo_channel", helper::platform::getMarloChannelID());
    }
    return signedClientFields(original_account, std::move(form));
}

std::optional<std::string> accountToString(const JsonValue& value) {
    if (!value.present()) return std::nullopt;
    if (value.integer() || !value.number()) return value.text();
    // A number that gets this far is rounded to whole digits: 12.7 gives "13".
    return fmt::format("{:.0f}", *value.number());
}

std::optional<AccountNames> registeredNames(const WebReply& reply) {
    const auto account = accountToString(reply["account"]);
    if (!account) return std::nullopt;
    if (const auto origin = accountToString(reply["origin_account"])) return AccountNames{*account, *origin};
    // With no origin name in the reply, the second piece of the account serves: "7_bob" gives
    // "bob", while "bob" has one piece and serves whole.
    const auto pieces = split(*account, '_');
    return AccountNames{*account, pieces.size() > 1 ? std::string(pieces[1]) : *account};
}

}  // namespace korvane
