#include "app/module/main/Install.h"

#include "app/MyApp.h"
#include "app/helper/links/CityArgs.h"
#include "app/helper/links/PushArgs.h"
#include "app/module/main/MainScene.h"
#include "app/module/main/UpgradeLayer.h"
#include "app/system/Screens.h"

namespace korvane {

void installMainScene(MyApp& application) {
    application.screens().addWithoutArgs<MainScene, MainSceneArgs>();
    application.screens().addWithoutArgs<UpgradeLayer, UpgradeArgs>();
}

}  // namespace korvane
