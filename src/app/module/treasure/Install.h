#pragma once

#include "engine/scene/Node.h"

namespace korvane {

class Screens;
struct DrawResultArgs;

void installTreasures(Screens& screens);

/// The result of the draw whose feature the arguments name.
Ref<Node> makeDrawResult(DrawResultArgs args);

}  // namespace korvane
