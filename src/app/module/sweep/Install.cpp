/*
 * Registers WipeLayer with the screens, to be opened with WipeArgs.
 */
#include "app/module/sweep/Install.h"

#include "app/module/sweep/WipeLayer.h"
#include "app/system/Screens.h"

namespace korvane {

void installSweep(Screens& screens) {
    screens.add<WipeLayer, WipeArgs>();
}

}  // namespace korvane
