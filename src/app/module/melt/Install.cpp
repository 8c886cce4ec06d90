/*
 * Ties the workshop scene to MeltShopArgs and the preview popup's tower view to TowerRewardsArgs.
 */
#include "app/module/melt/Install.h"

#include "app/helper/links/ItemArgs.h"
#include "app/module/melt/MeltResult.h"
#include "app/module/melt/MeltShopScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installMelt(Screens& screens) {
    screens.add<MeltShopScene, MeltShopArgs>();
    screens.add<MeltResult, TowerRewardsArgs>();
}

}  // namespace korvane
