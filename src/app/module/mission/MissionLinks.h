#pragma once

#include <functional>

#include "app/Prelude.h"

namespace korvane {

class MissionRow;

/// What the pop-ups that open over the mission screen call when they close, and how it asks for a web page.
struct MissionCallbacks {
    Answer<void()> after_purchase;
    Answer<void()> after_potential;
    /// Asks the server, whose reply opens the page.
    std::function<void(int mission_id)> ask_for_link;
};

/// Leads to where the mission's first condition is met.
void goToMission(const MissionRow& mission, const MissionCallbacks& callbacks);

}  // namespace korvane
