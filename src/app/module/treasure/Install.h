#pragma once

namespace korvane {

class Screens;

void installTreasures(Screens& screens);

}  // namespace korvane
