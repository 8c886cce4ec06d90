#pragma once

namespace korvane {

class MyApp;

void installSquad(MyApp& application);

}  // namespace korvane
