#pragma once

namespace korvane {

class Screens;

void installMelt(Screens& screens);

}  // namespace korvane
