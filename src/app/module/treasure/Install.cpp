#include "app/module/treasure/Install.h"

#include "app/helper/links/ShopArgs.h"
#include "app/module/treasure/TreasureLayer.h"
#include "app/module/treasure/TreasurePre.h"
#include "app/module/treasure/TreasureScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installTreasures(Screens& screens) {
    screens.add<TreasureScene, TreasureArgs>();
    screens.add<TreasureLayer, DrawResultArgs>();
    screens.add<TreasurePre, TreasurePreArgs>();
}

}  // namespace korvane
