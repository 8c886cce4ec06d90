#pragma once

#include "app/protobuf/Display.pb.h"

namespace korvane {

/// Appends the pieces of the opening comic, page by page.
void GetCartoonConfig(client_msg::ConfigCartoonList& list);
/// Appends every walk map.
void GetWalkMapsConfig(client_msg::WalkMapList& list);

}  // namespace korvane
