/*
 * Declares the one call that registers the guild war's screens.
 */
#pragma once

namespace korvane {

class Screens;

void installLeagueWar(Screens& screens);

}  // namespace korvane
