/*
 * Declares the one call that registers the top-up module's screens.
 */
#pragma once

namespace korvane {

class Screens;

void installCharge(Screens& screens);

}  // namespace korvane
