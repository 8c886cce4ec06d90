/*
 * Registers ActivityScene with the given Screens, with ActivityArgs as the type of its arguments.
 */
#include "app/module/activity/Install.h"

#include "app/helper/links/EventArgs.h"
#include "app/module/activity/ActivityScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installActivity(Screens& screens) {
    screens.add<ActivityScene, ActivityArgs>();
}

}  // namespace korvane
