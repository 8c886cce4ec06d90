#pragma once

#include "app/Prelude.h"

namespace korvane {

/// The application's ways of stopping: pausing a battle, the exit question and the back key.
class ExitServices {
public:
    /// Unless the revive offer is up, or there is no battle.
    void pauseBattle() const;
    /// Leaves at once, through the publisher's kit.
    void exitGame() const;
    /// Asks whether to leave, unless the running scene shows that question already.
    void exitAlert() const;
    /// Has the back key ask for as long as `owner` lives.
    void addKeyPadEvent(Owner owner) const;
};

}  // namespace korvane
