#pragma once

namespace korvane {

/// Opens the screen where the player works towards a seven-day mission, by the kind of its first condition; a kind
/// that no screen serves says that it is not open.
void goToSevenMission(int mission_id);

}  // namespace korvane
