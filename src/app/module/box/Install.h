#pragma once

namespace korvane {

class Screens;

void installBoxes(Screens& screens);

}  // namespace korvane
