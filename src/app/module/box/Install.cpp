#include "app/module/box/Install.h"

#include "app/MyApp.h"
#include "app/helper/links/ShopArgs.h"
#include "app/module/box/MilitaryBoxScene.h"
#include "app/module/box/SpecailBoxScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installBoxes(MyApp& application) {
    application.screens().add<MilitaryBoxScene, MilitaryBoxArgs>();
    application.screens().add<SpecailBoxScene, TimeBoxArgs>();
}

}  // namespace korvane
