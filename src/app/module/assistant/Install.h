#pragma once

namespace korvane {

class MyApp;

void installAssistant(MyApp& application);

}  // namespace korvane
