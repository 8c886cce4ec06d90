#pragma once

namespace korvane {

class MyApp;

void installSweep(MyApp& application);

}  // namespace korvane
