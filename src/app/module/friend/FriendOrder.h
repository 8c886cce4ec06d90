#pragma once

#include <vector>

#include "app/protobuf/logic/Social.pb.h"

namespace korvane {

using Friend = LogicMsg_pb::FriendInfo;

/// The friends of a full list (not the blocked players), in the friends' order.
std::vector<Friend> sortedFriends(const LogicMsg_pb::FriendInfoList& list);

/// Puts changed entries in their places: a friend's older entry leaves first, wherever it stood, so that one who comes
/// online moves up instead of showing twice. Entries of blocked players change nothing.
void mergeFriends(std::vector<Friend>& friends, const LogicMsg_pb::FriendInfoList& changed);

}  // namespace korvane
