#include "app/MyApp.h"
#include "app/helper/links/WorldBossArgs.h"
#include "app/module/worldboss/WorldBossScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installWorldBoss(MyApp& application) {
    application.screens().add<WorldBossScene, WorldBossArgs>();
}

}  // namespace korvane
