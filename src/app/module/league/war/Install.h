#pragma once

namespace korvane {

class MyApp;

void installLeagueWar(MyApp& application);

}  // namespace korvane
