#pragma once

namespace korvane {
class Screens;
void installTeamPass(Screens& screens);
}  // namespace korvane
