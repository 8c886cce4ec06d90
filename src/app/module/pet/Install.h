#pragma once

namespace korvane {

class Screens;

void installPets(Screens& screens);

}  // namespace korvane
