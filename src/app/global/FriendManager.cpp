/*
 * Each write goes through a single `held.edit`, and the friends and the blocked players are picked
 * out of the one stored list by entry type whenever they are asked for.
 */
#include "app/global/FriendManager.h"

#include <algorithm>

#include "app/protobuf/config/ConfigEnums.pb.h"

namespace korvane {

void FriendManager::setData(const LogicMsg_pb::FriendInfoList& list) {
    held.edit([&](Held& now) {
        now.friend_list.replace(list);
        now.friend_max = list.friend_max();
    });
}

// Players that the list doesn't name keep their entries, and `friend_max` stays as `setData` last
// took it.
void FriendManager::changeList(const LogicMsg_pb::FriendInfoList& list) {
    held.edit([&](Held& now) {
        for (const auto& entry : list.list()) now.friend_list.put(entry);
    });
}

Records<FriendManager::Entry> FriendManager::friends() const {
    return held->friend_list.filter(
        [](const Entry& entry) { return entry.type() == ConfigMsg_pb::FRIEND_TYPE_FRIEND; });
}

Records<FriendManager::Entry> FriendManager::blacklist() const {
    return held->friend_list.filter(
        [](const Entry& entry) { return entry.type() == ConfigMsg_pb::FRIEND_TYPE_BLACKLIST; });
}

bool FriendManager::isBlack(std::int64_t account_id) const {
    return std::ranges::any_of(blacklist(), [&](const auto& entry) { return entry->target_id() == account_id; });
}

}  // namespace korvane
