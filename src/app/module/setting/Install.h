#pragma once

namespace korvane {

class MyApp;

void installSetting(MyApp& application);

}  // namespace korvane
