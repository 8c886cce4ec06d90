#pragma once

#include "engine/scene/Node.h"
#include "native/standin/BattlePlan.h"

namespace korvane {

/// Adds the stage's landscape and the two sides to a scene. Gives the parent of the squad's figures.
engine::Ref<engine::Node> drawBattleField(engine::Node& scene, const BattlePlan& plan);

}  // namespace korvane
