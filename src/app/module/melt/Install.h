#pragma once

namespace korvane {

class MyApp;

void installMelt(MyApp& application);

}  // namespace korvane
