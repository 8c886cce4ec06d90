#pragma once

#include <cstdint>

#include "app/global/Changed.h"
#include "app/global/RecordList.h"
#include "app/protobuf/logic/Social.pb.h"

namespace korvane {

/// The player's friends and blocked players, in one list.
class FriendManager {
public:
    /// Raised after a reply or a push has been merged into the friends and the blocked players.
    Changed changed;

    using Entry = LogicMsg_pb::FriendInfo;

    void setData(const LogicMsg_pb::FriendInfoList& list);
    /// Overwrites the entry for that player, or appends one.
    void change(const Entry& entry) { friend_list.put(entry); }
    void changeList(const LogicMsg_pb::FriendInfoList& list);
    void remove(std::int64_t target_id) { friend_list.erase(target_id); }

    Records<Entry> blacklist() const;
    bool isBlack(std::int64_t account_id) const;

    RecordList<Entry, &Entry::target_id> friend_list;
    int friend_max = 0;
};

namespace state {

/// The session's friends. Throws before the first login.
FriendManager& friends();

}  // namespace state

}  // namespace korvane
