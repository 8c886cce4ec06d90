#pragma once

namespace korvane {

class MyApp;

void installCitadel(MyApp& application);

}  // namespace korvane
