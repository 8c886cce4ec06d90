#include "app/module/equip/Install.h"

#include "app/MyApp.h"
#include "app/helper/links/HeroArgs.h"
#include "app/module/equip/EquipScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installEquip(MyApp& application) {
    application.screens().add<EquipScene, HeroSheetArgs>();
}

}  // namespace korvane
