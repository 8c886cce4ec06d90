#pragma once

namespace korvane {

class MyApp;

void installAuction(MyApp& application);

}  // namespace korvane
