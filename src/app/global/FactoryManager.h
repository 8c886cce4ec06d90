#pragma once

#include <optional>

#include "app/protobuf/logic/Factory.pb.h"

namespace korvane {

/// The player's factory base as the main city last fetched it, for the hints that something waits there.
/// Slot 1 is the main building; slots 2 to 5 are the mines.
class FactoryManager {
public:
    static constexpr int kMainSlot = 1;
    static constexpr int kLastSlot = 5;

    void setData(const LogicMsg_pb::FactoryInfo& info) { factory_infor = info; }
    std::optional<LogicMsg_pb::BuildingInfo> building(int slot) const;

    /// Whether a line has a box ready or a mine is worth emptying.
    bool isResGet() const;
    /// The same for the mines alone.
    bool isResGetGuide() const { return indexGetRes() > kMainSlot; }
    /// The slot of the first mine worth emptying, or the main slot when there is none. Absent when an empty slot comes
    /// first.
    std::optional<int> indexGetRes() const;

    LogicMsg_pb::FactoryInfo factory_infor;
};

namespace state {

/// The session's factory. Throws before the first login.
FactoryManager& factory();

}  // namespace state

}  // namespace korvane
