#pragma once

namespace korvane {

class MyApp;

void installIntelligence(MyApp& application);

}  // namespace korvane
