#pragma once

namespace korvane {

class Screens;

void installHonor(Screens& screens);

}  // namespace korvane
