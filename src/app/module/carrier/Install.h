#pragma once

namespace korvane {

class MyApp;

void installCarriers(MyApp& application);

}  // namespace korvane
