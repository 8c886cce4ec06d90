#pragma once

namespace korvane {

class MyApp;

void installRichman(MyApp& application);

}  // namespace korvane
