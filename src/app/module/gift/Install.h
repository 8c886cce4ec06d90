#pragma once

namespace korvane {

class Screens;

void installGifts(Screens& screens);

}  // namespace korvane
