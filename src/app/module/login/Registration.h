#pragma once

#include <optional>
#include <string>

#include "app/system/web/HttpHelper.h"

namespace korvane {

/// The two names of a player.
struct AccountNames {
    bool operator==(const AccountNames&) const = default;

    /// What the zones know.
    std::string account;
    /// What the player or the publisher's kit knows.
    std::string original_account;
};

/// `fields` with what every web request on the way in carries: the account, the client's versions and the sign.
FormFields signedClientFields(const std::string& account, FormFields fields);
/// The form that registers an account with the web service. A guest on a phone has no account yet.
FormFields registrationForm(const std::string& original_account);
/// An account as the services write it, a text or a number: a number gives its digits and no fraction.
std::optional<std::string> accountToString(const JsonValue& value);
/// Absent when the registration's reply names no account.
std::optional<AccountNames> registeredNames(const WebReply& reply);

}  // namespace korvane
