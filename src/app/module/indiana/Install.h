#pragma once

namespace korvane {
class Screens;
void installIndiana(Screens& screens);
}  // namespace korvane
