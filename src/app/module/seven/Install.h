#pragma once

namespace korvane {

class MyApp;

void installSeven(MyApp& application);

}  // namespace korvane
