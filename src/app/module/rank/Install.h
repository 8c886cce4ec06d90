#pragma once

namespace korvane {

class Screens;

void installRank(Screens& screens);

}  // namespace korvane
