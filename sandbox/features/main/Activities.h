#pragma once

#include <optional>

#include "sandbox/core/World.h"

namespace sandbox {

enum class ActivityState { Closed, Open, Running };

/// Takes an activity of one role out of the calendar's hands, as when its one-time offer has been bought. The state of
/// a drop event is its multiple.
void setActivity(Role& role, ActivityType activity, ActivityState state);
/// The weekly promotions, such as the boxes and the lottery, end at the next Monday's midnight.
int promotionEnd(const World& world);
/// Seconds until an activity that runs in hours of the calendar ends them, while it runs for the role; an activity
/// taken out of the calendar's hands is not counted.
std::optional<int> secondsLeftOf(Role& role, ActivityType activity);
/// Refuses a request of an activity that is closed to the role.
void requireActivity(Role& role, ActivityType activity);

}  // namespace sandbox
