#pragma once

namespace korvane {

class MyApp;

/// Registers the gun list, detail, store, strengthening, sets and the star-up pop-up of heroes and carriers.
void installGuns(MyApp& application);

}  // namespace korvane
