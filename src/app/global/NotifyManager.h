#pragma once

#include "app/protobuf/logic/Player.pb.h"

namespace korvane {

/// The notices addressed to the player, as they were at login.
class NotifyManager {
public:
    void setData(const LogicMsg_pb::NotifyInfoList& list) { notify_list = list; }

    LogicMsg_pb::NotifyInfoList notify_list;
};

namespace state {

/// The session's notices. Throws before the first login.
NotifyManager& notify();

}  // namespace state

}  // namespace korvane
