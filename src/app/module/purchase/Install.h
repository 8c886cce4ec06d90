#pragma once

namespace korvane {

class MyApp;

/// Registers the pop-ups that sell coins, energy and honour.
void installPurchases(MyApp& application);

}  // namespace korvane
