#pragma once

namespace korvane {

class Screens;

void installSeven(Screens& screens);

}  // namespace korvane
