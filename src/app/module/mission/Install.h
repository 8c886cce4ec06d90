#pragma once

namespace korvane {

class MyApp;

/// Registers the mission screen.
void installMissions(MyApp& application);

}  // namespace korvane
