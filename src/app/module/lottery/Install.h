#pragma once

namespace korvane {

class MyApp;

void installLottery(MyApp& application);

}  // namespace korvane
