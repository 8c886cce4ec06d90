#pragma once

namespace korvane {

class MyApp;

/// Registers the scenes on the way into the game.
void installLogin(MyApp& application);

}  // namespace korvane
