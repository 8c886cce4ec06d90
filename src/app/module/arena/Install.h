#pragma once

namespace korvane {

class Screens;

void installArena(Screens& screens);

}  // namespace korvane
