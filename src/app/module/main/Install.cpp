/*
 * Ties each of the two screen classes to the argument type that stands for it in the caller's
 * registry.
 */
#include "app/module/main/Install.h"

#include "app/helper/links/CityArgs.h"
#include "app/helper/links/PushArgs.h"
#include "app/module/main/MainScene.h"
#include "app/module/main/UpgradeLayer.h"
#include "app/system/Screens.h"

namespace korvane {

void installMainScene(Screens& screens) {
    screens.addWithoutArgs<MainScene, MainSceneArgs>();
    screens.addWithoutArgs<UpgradeLayer, UpgradeArgs>();
}

}  // namespace korvane
