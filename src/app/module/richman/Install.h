/*
 * Declares the richman registration, which needs Screens only by reference.
 */
#pragma once

namespace korvane {

class Screens;

void installRichman(Screens& screens);

}  // namespace korvane
