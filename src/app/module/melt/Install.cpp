#include "app/module/melt/Install.h"

#include "app/MyApp.h"
#include "app/helper/links/ItemArgs.h"
#include "app/module/melt/MeltResult.h"
#include "app/module/melt/MeltShopScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installMelt(MyApp& application) {
    application.screens().add<MeltShopScene, MeltShopArgs>();
    application.screens().add<MeltResult, TowerRewardsArgs>();
}

}  // namespace korvane
