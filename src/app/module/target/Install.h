#pragma once

namespace korvane {

class MyApp;

void installTarget(MyApp& application);

}  // namespace korvane
