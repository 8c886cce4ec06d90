#pragma once

namespace korvane {
class MyApp;
void installIndiana(MyApp& application);
}  // namespace korvane
