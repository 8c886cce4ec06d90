#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "app/csv/rows/PetEventRow.h"
#include "app/protobuf/logic/Arsenal.pb.h"

/// The words and numbers that the adventure views show: the texts of events and the team that goes.
namespace korvane::adventure {

inline constexpr int kTextSlots = 7;
/// The values of the slots 1 to 7 that an event's marks name.
using TextSlots = std::array<std::string, kTextSlots>;

/// Each "$key" of the text in one pass, the longest key first, by the slot that `dec_argu` gives it. A value is shown
/// as it stands, so that a name with tags or marks of its own stays a name; a mark without a slot stays as it is.
std::string fillMarks(std::string_view text, const std::vector<cells::Slot>& marks, const TextSlots& slots);

/// The event's rewards as "NameX3", divided by commas; items that the table lacks are left out.
std::string getRewardsDetial(const LogicMsg_pb::AdventureEventInfo& event);

/// The event's text, from its row's `dec`; the slots 1, 3 and 6 are those of the whole adventure.
std::string eventText(const PetEventRow& row, const LogicMsg_pb::AdventureEventInfo& event, TextSlots slots);

/// The name of the pet that leads: of slot 1 in the running view, else of the first of the team in the player's list.
/// Empty for a pet that the player no longer has.
std::string getMyTeamLeaderName(const LogicMsg_pb::AdventureInfo& info, bool first_slot_only);
/// The pets of the team, by slot, without the empty ones.
std::vector<std::int64_t> teamOf(const LogicMsg_pb::AdventureInfo& info);
/// The sum of the powers of the team's pets that the player has.
std::int64_t teamPower(const std::vector<std::int64_t>& pet_ids);

/// The slots that are the same for every event of the adventure.
TextSlots commonSlots(const LogicMsg_pb::AdventureInfo& info, bool first_slot_only);

/// Time left as "01:02:05"; nothing below zero.
std::string clock(std::int64_t seconds);

}  // namespace korvane::adventure
