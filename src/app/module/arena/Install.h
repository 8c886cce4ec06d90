#pragma once

namespace korvane {

class MyApp;

void installArena(MyApp& application);

}  // namespace korvane
