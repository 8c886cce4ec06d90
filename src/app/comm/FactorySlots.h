#pragma once

#include <optional>

#include "app/protobuf/logic/Factory.pb.h"

/// The factory base's five slots, which the base's screen and the session's record of it both read: slot 1 holds the
/// main building, slots 2 to 5 the four mines, whose buildings have the ids from 1000 on.
namespace korvane::factory {

constexpr int kMainSlot = 1;
constexpr int kFirstMineSlot = 2;
constexpr int kLastSlot = 5;
constexpr int kFirstMineId = 1000;

/// The slot of a mine's building; none for an id outside the four mines, however far outside.
std::optional<int> mineSlot(int building_id);
/// The building id of a mine's slot.
constexpr int mineId(int slot) {
    return kFirstMineId + slot - kFirstMineSlot;
}

/// Whether a mine holds enough to be worth emptying: a tenth of its capacity at its level, which its row must give.
bool isWorthEmptying(const LogicMsg_pb::BuildingInfo& mine);

}  // namespace korvane::factory
