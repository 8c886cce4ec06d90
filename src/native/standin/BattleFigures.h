#pragma once

#include <span>

#include "app/protobuf/logic/Table.pb.h"
#include "native/standin/BattlePlan.h"

namespace korvane {

/// The figures of a fight that earned `stars`, which meet the goals of the stars it earned and miss the others.
/// `goals` are those of the second and third stars; `deaths` are the squad's falls in the fight.
LogicMsg_pb::BattleSingleFinish finishWith(int stars, std::span<const StarGoal> goals, int deaths);

}  // namespace korvane
