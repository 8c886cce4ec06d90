/*
 * Makes WorldBossScene the screen that the given Screens opens for WorldBossArgs.
 */
#include "app/helper/links/WorldBossArgs.h"
#include "app/module/worldboss/WorldBossScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installWorldBoss(Screens& screens) {
    screens.add<WorldBossScene, WorldBossArgs>();
}

}  // namespace korvane
