#pragma once

namespace korvane {

class MyApp;

void installMail(MyApp& application);

}  // namespace korvane
