#pragma once

namespace korvane {

class MyApp;

void installPets(MyApp& application);

}  // namespace korvane
