#pragma once

namespace korvane {

class Screens;

void installMail(Screens& screens);

}  // namespace korvane
