#pragma once

namespace korvane {

class MyApp;

void installLeague(MyApp& application);

}  // namespace korvane
