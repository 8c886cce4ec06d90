#pragma once

namespace korvane {

class MyApp;

void installHonor(MyApp& application);

}  // namespace korvane
