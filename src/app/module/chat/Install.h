#pragma once

namespace korvane {

class MyApp;

void installChat(MyApp& application);

}  // namespace korvane
