#pragma once

namespace korvane {

class Screens;

/// Registers the gun list, detail, store, strengthening, sets and the star-up pop-up of heroes and carriers.
void installGuns(Screens& screens);

}  // namespace korvane
