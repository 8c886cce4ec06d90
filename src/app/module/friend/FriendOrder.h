#pragma once

#include <vector>

#include "app/global/Record.h"
#include "app/protobuf/logic/Social.pb.h"

namespace korvane {

using Friend = LogicMsg_pb::FriendInfo;

/// The friends among the entries (not the blocked players), in the friends' order.
std::vector<Friend> sortedFriends(const Records<Friend>& entries);

}  // namespace korvane
