#include "app/module/treasure/Install.h"

#include "app/MyApp.h"
#include "app/helper/links/ShopArgs.h"
#include "app/module/treasure/TreasureLayer.h"
#include "app/module/treasure/TreasurePre.h"
#include "app/module/treasure/TreasureScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installTreasures(MyApp& application) {
    application.screens().add<TreasureScene, TreasureArgs>();
    application.screens().add<TreasureLayer, DrawResultArgs>();
    application.screens().add<TreasurePre, TreasurePreArgs>();
}

}  // namespace korvane
