/*
 * Picks the real friends out of the session's entries and returns them as a sorted copy. The order
 * itself comes from listsBefore, which compares the players' cards.
 */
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

std::vector<Friend> sortedFriends(const Records<Friend>& entries) {
    std::vector<Friend> friends;
    for (const auto& entry : entries) {
        if (isFriend(*entry)) friends.push_back(*entry);
    }
    // A stable sort leaves friends that compare equal in the order of the entries, so they do not
    // swap places between refreshes.
    std::ranges::stable_sort(friends, before);
    return friends;
}

}  // namespace korvane
