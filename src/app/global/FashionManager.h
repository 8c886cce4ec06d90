#pragma once

#include "app/protobuf/logic/Item.pb.h"

namespace korvane {

/// The player's outfits, as they were at login.
class FashionManager {
public:
    void setData(const LogicMsg_pb::FashionInfoList& list) { fashion_list = list; }

    LogicMsg_pb::FashionInfoList fashion_list;
};

namespace state {

/// The session's outfits. Throws before the first login.
FashionManager& fashion();

}  // namespace state

}  // namespace korvane
