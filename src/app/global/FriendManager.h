#pragma once

#include <cstdint>

#include "app/global/Announced.h"
#include "app/global/Changed.h"
#include "app/global/RecordList.h"
#include "app/protobuf/logic/Social.pb.h"

namespace korvane {

/// The player's friends and blocked players, in one list. Every write merges and says so through `changed`.
class FriendManager {
public:
    using Entry = LogicMsg_pb::FriendInfo;
    using List = RecordList<Entry, &Entry::target_id>;
    /// The session's push table leaves the signal to the writes.
    static constexpr bool kAnnouncesItself = true;

    /// Raised after a reply or a push has been merged into the friends and the blocked players.
    Changed changed;

    /// Friends and blocked players, in the server's order.
    const List& friendList() const { return held->friend_list; }
    /// How many friends the player may have, as the last full list said.
    int friendMax() const { return held->friend_max; }
    /// The entries of friends, without the blocked players.
    Records<Entry> friends() const;
    Records<Entry> blacklist() const;
    bool isBlack(std::int64_t account_id) const;

    /// Takes a full list in place of all that is held.
    void setData(const LogicMsg_pb::FriendInfoList& list);
    /// Overwrites the entry for that player, or appends one.
    void change(const Entry& entry) {
        held.edit([&](Held& now) { now.friend_list.put(entry); });
    }
    /// Overwrites or appends the entry of each player in the list, and says so once.
    void changeList(const LogicMsg_pb::FriendInfoList& list);
    void remove(std::int64_t target_id) {
        held.edit([&](Held& now) { now.friend_list.erase(target_id); });
    }

private:
    struct Held {
        List friend_list;
        int friend_max = 0;
    };
    Announced<Held> held{changed};
};

namespace state {

/// The session's friends. Throws before the first login.
FriendManager& friends();

}  // namespace state

}  // namespace korvane
