#pragma once

#include "app/Prelude.h"
#include "app/protobuf/Base.pb.h"
#include "engine/action/Action.h"

/// The diamonds that turn up in the city.
namespace korvane::city {

/// The `value` of `CITY_POINT_GET` and of its reply.
enum class Find { Bubble = 1, Scenery = 2 };

inline constexpr auto kDiamondFrame = "#ui/public/diamond_small.png";

/// The body of `CITY_POINT_GET`.
Base_pb::Int32IDValue findRequest(Find kind, int id);
/// Whether the reply grants a find of this kind; if so, the player is told.
bool acceptFind(Find kind, const Base_pb::Int32IDValue& reply);
/// Floats a find away and removes it.
Action collectAction(double seconds);

}  // namespace korvane::city
