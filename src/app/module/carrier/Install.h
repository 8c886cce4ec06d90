/*
 * Declares the call that puts the carrier screens into a Screens.
 */
#pragma once

namespace korvane {

class Screens;

void installCarriers(Screens& screens);

}  // namespace korvane
