#pragma once

#include <optional>

#include "app/comm/FactorySlots.h"
#include "app/global/Changed.h"
#include "app/protobuf/logic/Factory.pb.h"

namespace korvane {

/// The player's factory base as the base or the main city last fetched it: the buildings in their five slots and the
/// box-making lines, for the base's screen and for the hints that something waits there.
class FactoryManager {
public:
    static constexpr int kMainSlot = factory::kMainSlot;
    static constexpr int kLastSlot = factory::kLastSlot;

    /// Raised after a factory record has been taken.
    Changed changed;

    /// Takes a factory record whole, and says so.
    void setData(const LogicMsg_pb::FactoryInfo& info);
    /// Takes the buildings of a record and keeps the lines held, as a collect's or a boost's answer asks, and says so.
    void setBuildings(const LogicMsg_pb::FactoryInfo& info);

    /// Whether a record has come since the login.
    bool has() const { return held; }
    /// The building of a slot; null where the record lacks it.
    const LogicMsg_pb::BuildingInfo* build_infor(int slot) const;
    /// The box-making lines.
    const LogicMsg_pb::ProductLineList& build_line() const { return factory_infor.lines(); }
    /// Whether a line has a finished box to collect.
    bool hasBoxWaiting() const;

    /// Whether a line has a box ready or a mine is worth emptying.
    bool isResGet() const;
    /// The same for the mines alone.
    bool isResGetGuide() const { return indexGetRes() > kMainSlot; }
    /// The slot of the first mine worth emptying, or the main slot when there is none. Absent when an empty slot comes
    /// first.
    std::optional<int> indexGetRes() const;

private:
    LogicMsg_pb::FactoryInfo factory_infor;
    bool held = false;
};

namespace state {

/// The session's factory. Throws before the first login.
FactoryManager& factory();

}  // namespace state

}  // namespace korvane
