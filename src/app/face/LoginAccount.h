#pragma once

#include <string>

#include "app/Prelude.h"

namespace korvane {

/// Who logs in on this run, as the login screens and the publisher's kit learn it. The application object keeps it;
/// this is a view of its fields: `loginAccount().is_guest`.
struct LoginAccount {
    /// A guest has no account of the publisher's kit; some screens ask him to bind one.
    bool& is_guest;
    /// The account as the publisher's kit knows it.
    std::string& original_account;
    /// The zone that the player chose.
    std::string& zone_name;
};

/// The running application's account.
LoginAccount loginAccount();

/// The running application, as the owner of a request whose answer goes to whichever scene is live when it comes.
Owner applicationOwner();

}  // namespace korvane
