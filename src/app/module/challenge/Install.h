/*
 * Declares the hook that adds the challenge screens to Screens.
 */
#pragma once

namespace korvane {

class Screens;

void installChallenge(Screens& screens);

}  // namespace korvane
