/*
 * Declares the auction's registration; the forward-declared Screens suffices for a reference.
 */
#pragma once

namespace korvane {

class Screens;

void installAuction(Screens& screens);

}  // namespace korvane
