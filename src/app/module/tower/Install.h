#pragma once

namespace korvane {

class MyApp;

void installTower(MyApp& application);

}  // namespace korvane
