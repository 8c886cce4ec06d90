#pragma once

namespace korvane {

class MyApp;

void installAvator(MyApp& application);

}  // namespace korvane
