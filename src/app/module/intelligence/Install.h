/*
 * Declares the module's registration function, with Screens merely forward-declared.
 */
#pragma once

namespace korvane {

class Screens;

void installIntelligence(Screens& screens);

}  // namespace korvane
