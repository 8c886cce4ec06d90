#pragma once

namespace korvane {

class Screens;

void installChat(Screens& screens);

}  // namespace korvane
