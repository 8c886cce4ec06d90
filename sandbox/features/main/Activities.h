#pragma once

#include "sandbox/core/Role.h"

namespace sandbox {

enum class ActivityState { Closed, Open, Running };

/// Takes an activity of one role out of the calendar's hands, as when its one-time offer has been bought. The state of
/// a drop event is its multiple.
void setActivity(Role& role, ActivityType activity, ActivityState state);
/// Refuses a request of an activity that is closed to the role.
void requireActivity(Role& role, ActivityType activity);

}  // namespace sandbox
