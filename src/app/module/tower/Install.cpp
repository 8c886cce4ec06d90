#include "app/module/tower/Install.h"

#include "app/MyApp.h"
#include "app/helper/links/StageArgs.h"
#include "app/helper/links/TowerArgs.h"
#include "app/module/tower/TowerBoxLayer.h"
#include "app/module/tower/TowerScene.h"
#include "app/module/tower/TowerSou.h"
#include "app/module/tower/TowerSpeed.h"
#include "app/system/Screens.h"

namespace korvane {

void installTower(MyApp& application) {
    application.screens().add<TowerScene, TowerArgs>();
    application.screens().add<TowerBoxLayer, TowerBoxArgs>();
    application.screens().add<TowerSpeed, TowerSpeedArgs>();
    application.screens().add<TowerSou, TowerSouArgs>();
}

}  // namespace korvane
