#pragma once

namespace korvane {

class MyApp;

void installShops(MyApp& application);

}  // namespace korvane
