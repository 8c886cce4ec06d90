#pragma once

namespace korvane {

class MyApp;

void installBag(MyApp& application);

}  // namespace korvane
