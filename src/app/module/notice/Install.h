/*
 * Declares the function that registers the notice board's screen.
 */
#pragma once

namespace korvane {

class Screens;

void installNotice(Screens& screens);

}  // namespace korvane
