/*
 * Declares the one call that registers the factory's screens.
 */
#pragma once

namespace korvane {

class Screens;

void installFactory(Screens& screens);

}  // namespace korvane
