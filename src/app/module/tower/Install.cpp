/*
 * Registers the four tower screens with Screens, each paired with the argument type that is handed
 * to Router to open it, such as TowerBoxArgs for TowerBoxLayer.
 */
#include "app/module/tower/Install.h"

#include "app/helper/links/StageArgs.h"
#include "app/helper/links/TowerArgs.h"
#include "app/module/tower/TowerBoxLayer.h"
#include "app/module/tower/TowerScene.h"
#include "app/module/tower/TowerSou.h"
#include "app/module/tower/TowerSpeed.h"
#include "app/system/Screens.h"

namespace korvane {

void installTower(Screens& screens) {
    screens.add<TowerScene, TowerArgs>();
    screens.add<TowerBoxLayer, TowerBoxArgs>();
    screens.add<TowerSpeed, TowerSpeedArgs>();
    screens.add<TowerSou, TowerSouArgs>();
}

}  // namespace korvane
