#pragma once

namespace korvane {

class MyApp;

/// Registers the city and the level-up pop-up.
void installMainScene(MyApp& application);

}  // namespace korvane
