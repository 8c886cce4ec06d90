#pragma once

namespace korvane {

class MyApp;

/// Registers the ways-to-get pop-up.
void installWays(MyApp& application);

}  // namespace korvane
