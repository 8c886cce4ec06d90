#pragma once

namespace korvane {

class MyApp;

void installBoxes(MyApp& application);

}  // namespace korvane
