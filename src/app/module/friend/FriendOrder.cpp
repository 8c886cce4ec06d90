#include "app/module/friend/FriendOrder.h"

#include <algorithm>

#include "app/comm/SocialRules.h"
#include "app/protobuf/config/ConfigEnums.pb.h"

namespace korvane {
namespace {

bool before(const Friend& first, const Friend& second) {
    return listsBefore(first.info(), second.info());
}

bool isFriend(const Friend& entry) {
    return entry.type() == ConfigMsg_pb::FRIEND_TYPE_FRIEND;
}

}  // namespace

std::vector<Friend> sortedFriends(const LogicMsg_pb::FriendInfoList& list) {
    std::vector<Friend> friends;
    std::ranges::copy_if(list.list(), std::back_inserter(friends), isFriend);
    std::ranges::stable_sort(friends, before);
    return friends;
}

void mergeFriends(std::vector<Friend>& friends, const LogicMsg_pb::FriendInfoList& changed) {
    for (const auto& entry : changed.list()) {
        if (!isFriend(entry)) continue;
        std::erase_if(friends, [&](const Friend& kept) { return kept.target_id() == entry.target_id(); });
        friends.insert(std::ranges::upper_bound(friends, entry, before), entry);
    }
}

}  // namespace korvane
