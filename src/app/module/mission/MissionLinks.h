#pragma once

#include <functional>

namespace korvane {

class MissionRow;

/// What the pop-ups that open over the mission screen call when they close.
struct MissionCallbacks {
    std::function<void()> after_purchase;
    std::function<void()> after_potential;
};

/// Leads to where the mission's first condition is met. For a web page it only asks the server, whose reply opens it.
void goToMission(const MissionRow& mission, const MissionCallbacks& callbacks);

}  // namespace korvane
