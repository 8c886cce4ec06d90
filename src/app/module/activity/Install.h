#pragma once

namespace korvane {

class MyApp;

void installActivity(MyApp& application);

}  // namespace korvane
