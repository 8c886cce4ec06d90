#pragma once

namespace korvane {

class Screens;

void installShops(Screens& screens);

}  // namespace korvane
