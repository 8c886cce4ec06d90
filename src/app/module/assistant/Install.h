/*
 * Declares the one call that registers the assistant's screens.
 */
#pragma once

namespace korvane {

class Screens;

void installAssistant(Screens& screens);

}  // namespace korvane
