/*
 * Declares the function that registers the slot machine scene with Screens.
 */
#pragma once

namespace korvane {

class Screens;

void installLeaguePlay(Screens& screens);

}  // namespace korvane
