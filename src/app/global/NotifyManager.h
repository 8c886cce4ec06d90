#pragma once

#include "app/global/Announced.h"
#include "app/global/Changed.h"
#include "app/protobuf/logic/Player.pb.h"

namespace korvane {

/// The notices addressed to the player, as they were at login.
class NotifyManager {
public:
    /// Raised after the notices have been taken.
    Changed changed;

    /// Takes the list whole, and says so.
    void setData(const LogicMsg_pb::NotifyInfoList& list) { notify_list.take(list); }
    const LogicMsg_pb::NotifyInfoList& notifyList() const { return *notify_list; }

private:
    Announced<LogicMsg_pb::NotifyInfoList> notify_list{changed};
};

namespace state {

/// The session's notices. Throws before the first login.
NotifyManager& notify();

}  // namespace state

}  // namespace korvane
