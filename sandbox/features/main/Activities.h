#pragma once

#include "sandbox/core/World.h"

namespace sandbox {

enum class ActivityState { Closed, Open, Running };

/// Takes an activity of one role out of the calendar's hands, as when its one-time offer has been bought. The state of
/// a drop event is its multiple.
void setActivity(Role& role, ActivityType activity, ActivityState state);
/// The weekly promotions, such as the boxes and the lottery, end at the next Monday's midnight.
int promotionEnd(const World& world);
/// Refuses a request of an activity that is closed to the role.
void requireActivity(Role& role, ActivityType activity);

}  // namespace sandbox
