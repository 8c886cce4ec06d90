/*
 * Declares the hook that adds the welfare scene to Screens.
 */
#pragma once

namespace korvane {

class Screens;

void installWelfare(Screens& screens);

}  // namespace korvane
