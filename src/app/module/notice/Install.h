#pragma once

namespace korvane {

class MyApp;

void installNotice(MyApp& application);

}  // namespace korvane
