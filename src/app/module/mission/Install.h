#pragma once

namespace korvane {

class Screens;

/// Registers the mission screen.
void installMissions(Screens& screens);

}  // namespace korvane
