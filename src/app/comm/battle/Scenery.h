#pragma once

#include "app/protobuf/Display.pb.h"

namespace korvane {

/// Appends the pieces of the opening comic, page by page.
void GetCartoonConfig(ClientMsg_pb::ConfigCartoonList& list);
/// Appends every walk map.
void GetWalkMapsConfig(ClientMsg_pb::WalkMapList& list);

}  // namespace korvane
