#pragma once

namespace korvane {

class MyApp;

void installEquip(MyApp& application);

}  // namespace korvane
