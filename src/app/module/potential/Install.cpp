/*
 * Ties PotentialScene to PotentialArgs in the screen registry it is handed.
 */
#include "app/helper/links/HeroArgs.h"
#include "app/module/potential/PotentialScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installPotential(Screens& screens) {
    screens.add<PotentialScene, PotentialArgs>();
}

}  // namespace korvane
