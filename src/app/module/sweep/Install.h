#pragma once

namespace korvane {

class Screens;

void installSweep(Screens& screens);

}  // namespace korvane
