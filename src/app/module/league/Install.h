/*
 * Declares the function that adds the guild's screens to a Screens registry.
 */
#pragma once

namespace korvane {

class Screens;

void installLeague(Screens& screens);

}  // namespace korvane
