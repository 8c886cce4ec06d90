#pragma once

namespace korvane {

class Screens;

/// Registers the scenes on the way into the game.
void installLogin(Screens& screens);

}  // namespace korvane
