#include "app/global/FriendManager.h"

#include <algorithm>

#include "app/protobuf/config/ConfigEnums.pb.h"

namespace korvane {

void FriendManager::setData(const LogicMsg_pb::FriendInfoList& list) {
    friend_list.replace(list);
    friend_max = list.friend_max();
}

void FriendManager::changeList(const LogicMsg_pb::FriendInfoList& list) {
    for (const auto& entry : list.list()) change(entry);
}

Records<FriendManager::Entry> FriendManager::blacklist() const {
    return friend_list.filter([](const Entry& entry) { return entry.type() == ConfigMsg_pb::FRIEND_TYPE_BLACKLIST; });
}

bool FriendManager::isBlack(std::int64_t account_id) const {
    return std::ranges::any_of(blacklist(), [&](const auto& entry) { return entry->target_id() == account_id; });
}

}  // namespace korvane
