#pragma once

#include "app/Prelude.h"

namespace korvane {

/// The application's ways of stopping: pausing a battle, the exit question and the back key.
class ExitServices {
public:
    /// Unless the revive offer is up, or there is no battle.
    static void pauseBattle();
    /// Leaves at once, through the publisher's kit.
    static void exitGame();
    /// Asks whether to leave, unless the running scene shows that question already.
    static void exitAlert();
    /// Has the back key ask for as long as `owner` lives.
    static void addKeyPadEvent(Owner owner);
};

}  // namespace korvane
