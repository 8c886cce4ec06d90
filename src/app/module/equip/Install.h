#pragma once

namespace korvane {

class Screens;

void installEquip(Screens& screens);

}  // namespace korvane
