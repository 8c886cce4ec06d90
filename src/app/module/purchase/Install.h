#pragma once

namespace korvane {

class Screens;

/// Registers the pop-ups that sell coins, energy and honour.
void installPurchases(Screens& screens);

}  // namespace korvane
