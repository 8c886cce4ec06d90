#include "app/module/factory/Install.h"

#include "app/MyApp.h"
#include "app/helper/links/FactoryArgs.h"
#include "app/module/factory/BoxScene.h"
#include "app/module/factory/FactoryScene.h"
#include "app/module/factory/FactoryUp.h"
#include "app/system/Screens.h"

namespace korvane {

void installFactory(MyApp& application) {
    application.screens().add<FactoryScene, FactoryArgs>();
    application.screens().add<FactoryUp, FactoryUpArgs>();
    application.screens().add<FactorySpeed, FactorySpeedArgs>();
    application.screens().add<BoxScene, BoxArgs>();
    application.screens().add<BoxMake, BoxMakeArgs>();
}

}  // namespace korvane
