#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string_view>

#include "app/protobuf/logic/Table.pb.h"

// The rules of the team rooms and of their daily hours, which the screens and the server share.

namespace korvane::team_rooms {

/// The one stage of the apart-group team battle.
inline constexpr int kApartStage = 4501;
inline constexpr int kApartSeats = 4;
inline constexpr int kCoopSeats = 3;
/// How far ahead of its creation an apart-group room starts.
inline constexpr int kApartCountdown = 30;
/// A room's countdown gives up after so many ticks of a second.
inline constexpr int kCountdownTicks = 60;

/// The place of the player among the members, from 0; absent when the player is not in the room.
std::optional<int> placeOf(const LogicMsg_pb::TableTeamInfo& room, std::int64_t account_id);
/// The leader is the first member.
bool isLeader(const LogicMsg_pb::TableTeamInfo& room, std::int64_t account_id);
int memberCount(const LogicMsg_pb::TableTeamInfo& room);

/// The co-op stages pay double from 12:00 to 13:59 and from 21:00 to 22:59.
bool isDoubleRewardHour(const std::tm& time);
/// The apart-group team battle opens from 21:30 to the end of 22:30.
bool isApartTeamOpen(const std::tm& time);
/// No solo run on Sunday from 23:00.
bool isApartSoloClosed(const std::tm& time);

/// The body that joins room `table_id`: it carries a password only when one was typed for a locked room.
LogicMsg_pb::TableJoin joinRequest(int table_id, std::string_view password);

/// The lowest power asked of joiners, as typed: empty is 0; anything but a whole number from 0 to 2^31-1 is absent.
std::optional<std::int32_t> parseMinPower(std::string_view text);

}  // namespace korvane::team_rooms
