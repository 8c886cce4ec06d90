/*
 * Registers both ways-to-obtain pop-ups with the screens, each paired with its own argument type.
 */
#include "app/module/ways/Install.h"

#include "app/module/ways/AccGet.h"
#include "app/module/ways/GetResourcseWays.h"
#include "app/system/Screens.h"

namespace korvane {

void installWays(Screens& screens) {
    screens.add<GetResourcseWays, ResourceWaysArgs>();
    screens.add<AccGet, AccGetArgs>();
}

}  // namespace korvane
