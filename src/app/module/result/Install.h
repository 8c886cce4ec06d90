#pragma once

namespace korvane {

class MyApp;

/// Registers the screens that end a battle.
void installResults(MyApp& application);

}  // namespace korvane
