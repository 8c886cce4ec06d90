#pragma once

#include "app/Prelude.h"
#include "engine/scene/Node.h"

namespace korvane {

/// The picture with a game tip that hides a change of scene. Empty when there are no loading pictures.
Ref<Node> makeSceneCover();

}  // namespace korvane
