#pragma once

namespace korvane {

class MyApp;

void installRank(MyApp& application);

}  // namespace korvane
