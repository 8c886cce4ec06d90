#pragma once

namespace korvane {

class MyApp;

void installLeaguePlay(MyApp& application);

}  // namespace korvane
