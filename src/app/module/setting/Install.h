/*
 * Declares the settings module's entry point, which registers its pop-ups with the screens.
 */
#pragma once

namespace korvane {

class Screens;

void installSetting(Screens& screens);

}  // namespace korvane
