#pragma once

// What the gifts and the chat need to know of a role's friends.

#include "sandbox/core/Role.h"

namespace sandbox {

/// What other players see of a role in lists.
PlayerSimpleInfo cardOf(Role& role);
/// The role's entry for that player, friend or blocked, or null.
FriendInfo* entryFor(Role& role, std::int64_t account_id);
/// A friend of the role: refuses anyone else.
FriendInfo& friendOf(Role& role, std::int64_t account_id);
bool blocks(Role& role, std::int64_t account_id);
/// The entries with the players' cards as they are now, as the client is sent them.
FriendInfoList withCards(World& world, FriendInfoList list);

}  // namespace sandbox
