#pragma once

namespace korvane {

class MyApp;

void installFactory(MyApp& application);

}  // namespace korvane
