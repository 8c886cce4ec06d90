#pragma once

namespace korvane {

class Screens;

void installBag(Screens& screens);

}  // namespace korvane
