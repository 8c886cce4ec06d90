#pragma once

namespace korvane {

class Screens;

/// Registers the city and the level-up pop-up.
void installMainScene(Screens& screens);

}  // namespace korvane
