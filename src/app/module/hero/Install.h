/*
 * Declares the function that registers the hero screens.
 */
#pragma once

namespace korvane {

class Screens;

void installHeroes(Screens& screens);

}  // namespace korvane
