#pragma once

namespace korvane {

class Screens;

void installSport(Screens& screens);

}  // namespace korvane
