/*
 * Declares the call that registers the activity scene with a Screens.
 */
#pragma once

namespace korvane {

class Screens;

void installActivity(Screens& screens);

}  // namespace korvane
