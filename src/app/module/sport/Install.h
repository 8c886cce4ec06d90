#pragma once

namespace korvane {

class MyApp;

void installSport(MyApp& application);

}  // namespace korvane
