/*
 * Declares the module's registration call; Screens needs only a forward declaration here.
 */
#pragma once

namespace korvane {

class Screens;

void installCitadel(Screens& screens);

}  // namespace korvane
