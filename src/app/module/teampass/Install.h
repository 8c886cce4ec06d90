#pragma once

namespace korvane {
class MyApp;
void installTeamPass(MyApp& application);
}  // namespace korvane
