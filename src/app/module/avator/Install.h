/*
 * Declares the player panel's registration; a forward declaration of Screens is enough.
 */
#pragma once

namespace korvane {

class Screens;

void installAvator(Screens& screens);

}  // namespace korvane
