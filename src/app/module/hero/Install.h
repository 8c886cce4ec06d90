#pragma once

namespace korvane {

class MyApp;

void installHeroes(MyApp& application);

}  // namespace korvane
