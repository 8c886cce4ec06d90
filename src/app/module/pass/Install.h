#pragma once

namespace korvane {

class Screens;

/// Registers the campaign's screens.
void installPass(Screens& screens);

}  // namespace korvane
