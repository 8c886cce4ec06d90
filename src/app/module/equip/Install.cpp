#include "app/module/equip/Install.h"

#include "app/MyApp.h"
#include "app/helper/links/HeroArgs.h"
#include "app/module/equip/EquipScene.h"
#include "app/module/equip/HeroSingleLayer.h"
#include "app/system/Screens.h"

namespace korvane {

void installEquip(MyApp& application) {
    application.screens().add<EquipScene, HeroSheetArgs>();
    application.screens().add<HeroSingleLayer, HeroSingleArgs>();
}

}  // namespace korvane
