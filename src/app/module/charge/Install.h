#pragma once

namespace korvane {

class MyApp;

void installCharge(MyApp& application);

}  // namespace korvane
