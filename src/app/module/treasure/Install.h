#pragma once

namespace korvane {

class MyApp;

void installTreasures(MyApp& application);

}  // namespace korvane
