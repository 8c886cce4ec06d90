#pragma once

namespace korvane {

class MyApp;

void installChallenge(MyApp& application);

}  // namespace korvane
