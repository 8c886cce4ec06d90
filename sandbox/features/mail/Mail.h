#pragma once

#include <cstdint>

#include "sandbox/core/Records.h"
#include "sandbox/core/Refusal.h"
#include "sandbox/rules/Economy.h"

namespace sandbox {

class Role;

/// Each role's mails, as `REWARDS_QUERY` gives them. A test may empty it.
inline const Record<RewardQueryList> kMailBox{"mail_box"};

/// A mail as the game sends it. Title and description are markup.
struct Mail {
    Words sender;
    Words title;
    Words description;
    /// None for a mail that only tells.
    Goods attachments;
    /// Seconds before now.
    int age = 0;
    /// Claimed, or read when it has no attachments.
    bool claimed = false;
};

/// Puts a mail into the role's box, and gives its id.
std::int64_t postMail(Role& role, const Mail& mail);

}  // namespace sandbox
