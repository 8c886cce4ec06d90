#pragma once

#include "app/global/Announced.h"
#include "app/global/Changed.h"
#include "app/protobuf/logic/Item.pb.h"

namespace korvane {

/// The player's outfits, as they were at login.
class FashionManager {
public:
    /// Raised after the outfits have been taken.
    Changed changed;

    /// Takes the list whole, and says so.
    void setData(const LogicMsg_pb::FashionInfoList& list) { fashion_list.take(list); }
    const LogicMsg_pb::FashionInfoList& fashionList() const { return *fashion_list; }

private:
    Announced<LogicMsg_pb::FashionInfoList> fashion_list{changed};
};

namespace state {

/// The session's outfits. Throws before the first login.
FashionManager& fashion();

}  // namespace state

}  // namespace korvane
