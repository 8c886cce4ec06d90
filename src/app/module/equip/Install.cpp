/*
 * Registers the module's two screens, each with the argument type that goes with it: HeroSheetArgs
 * for EquipScene, HeroSingleArgs for HeroSingleLayer.
 */
#include "app/module/equip/Install.h"

#include "app/helper/links/HeroArgs.h"
#include "app/module/equip/EquipScene.h"
#include "app/module/equip/HeroSingleLayer.h"
#include "app/system/Screens.h"

namespace korvane {

void installEquip(Screens& screens) {
    screens.add<EquipScene, HeroSheetArgs>();
    screens.add<HeroSingleLayer, HeroSingleArgs>();
}

}  // namespace korvane
