#pragma once

namespace korvane {

class Screens;

/// Registers the screens that end a battle.
void installResults(Screens& screens);

}  // namespace korvane
