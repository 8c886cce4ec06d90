#pragma once

namespace korvane {

class Screens;

/// Registers the ways-to-get pop-up.
void installWays(Screens& screens);

}  // namespace korvane
