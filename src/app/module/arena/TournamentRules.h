#pragma once

// How the tournament's screens read the server's lists: seats in groups, entries in pairings, the seat that a quick
// challenge goes for, and the clocks.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/protobuf/logic/Arena.pb.h"

namespace korvane::tournament {

using Seat = LogicMsg_pb::TourPlayerInfo;
using Seats = std::vector<Seat>;

inline constexpr int kSeatsPerGroup = 4;

/// Seats in groups of four, by the seat's place in the whole list, counted from 1.
std::vector<Seats> groupSeats(const LogicMsg_pb::TourPlayerInfoList& list);
/// Pairs of the bracket; a pairing of one entry has no second side.
std::vector<Seats> pairEntries(const LogicMsg_pb::TourPlayerInfoList& list);
/// The seat that a quick challenge goes for: the weakest empty one, else any held one at random.
std::optional<Seat> pickSeat(const std::vector<Seats>& groups);
/// "01/02/05" and "62/05" for 3725 seconds.
std::string longClock(std::int64_t seconds);
std::string shortClock(std::int64_t seconds);
/// The hero whose figure stands for a group, or a pairing of the bracket, numbered from 1.
int groupFigure(int group);
/// Held by the player himself.
bool isOwn(const Seat& seat);

}  // namespace korvane::tournament
