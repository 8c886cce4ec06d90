/*
 * Declares the call that registers the target card with the screens.
 */
#pragma once

namespace korvane {

class Screens;

void installTarget(Screens& screens);

}  // namespace korvane
