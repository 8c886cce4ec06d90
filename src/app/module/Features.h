#pragma once

namespace korvane {

class MyApp;

/// Has every feature register its screens and services with the application, before it runs.
void installFeatures(MyApp& application);

}  // namespace korvane
