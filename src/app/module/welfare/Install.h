#pragma once

namespace korvane {

class MyApp;

void installWelfare(MyApp& application);

}  // namespace korvane
