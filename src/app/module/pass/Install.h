#pragma once

namespace korvane {

class MyApp;

/// Registers the campaign's screens.
void installPass(MyApp& application);

}  // namespace korvane
