/*
 * Registers the carrier screens on the given Screens, each paired with the argument type that it
 * is opened with, so a further carrier screen needs its own line here.
 */
#include "app/module/carrier/Install.h"

#include "app/helper/links/ArsenalArgs.h"
#include "app/module/carrier/CarrierEnhance.h"
#include "app/module/carrier/CarrierList.h"
#include "app/module/carrier/CarrierProperty.h"
#include "app/module/carrier/CarrierScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installCarriers(Screens& screens) {
    screens.add<CarrierScene, CarrierListArgs>();
    screens.add<CarrierList, CarrierRosterArgs>();
    screens.add<CarrierProperty, CarrierPropertyArgs>();
    screens.add<CarrierEnhance, CarrierEnhanceArgs>();
}

}  // namespace korvane
