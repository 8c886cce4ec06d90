#pragma once

namespace korvane {

class Screens;

void installTower(Screens& screens);

}  // namespace korvane
