#pragma once

namespace korvane {

class Screens;

void installSquad(Screens& screens);

}  // namespace korvane
