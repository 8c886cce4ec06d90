#pragma once

namespace korvane {

class MyApp;

void installGifts(MyApp& application);

}  // namespace korvane
