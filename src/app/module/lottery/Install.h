/*
 * Declares the function that adds the lottery's scene to the screens.
 */
#pragma once

namespace korvane {

class Screens;

void installLottery(Screens& screens);

}  // namespace korvane
