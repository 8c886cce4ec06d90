/*
 * Registers the eight factory and box screens with the given Screens, pairing each with the
 * argument type it is opened with. It keeps no state of its own, so the work is done once
 * installFactory returns.
 */
#include "app/module/factory/Install.h"

#include "app/helper/links/FactoryArgs.h"
#include "app/module/factory/BoxLog.h"
#include "app/module/factory/BoxMake.h"
#include "app/module/factory/BoxOpen.h"
#include "app/module/factory/BoxScene.h"
#include "app/module/factory/FactoryRankLayer.h"
#include "app/module/factory/FactoryScene.h"
#include "app/module/factory/FactoryUpgrade.h"
#include "app/system/Screens.h"

namespace korvane {

// Another factory screen would need its own line here, with its argument type.
void installFactory(Screens& screens) {
    screens.add<FactoryScene, FactoryArgs>();
    screens.add<FactoryUpgrade, FactoryUpgradeArgs>();
    screens.add<FactorySpeed, FactorySpeedArgs>();
    screens.add<FactoryRankLayer, FactoryRankArgs>();
    screens.add<BoxScene, BoxArgs>();
    screens.add<BoxMake, BoxMakeArgs>();
    screens.add<BoxLog, BoxLogArgs>();
    screens.add<BoxOpen, BoxOpenArgs>();
}

}  // namespace korvane
