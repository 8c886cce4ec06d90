/*
 * Ties five screen classes to their argument types in the registry it is given; a further screen
 * of the module needs its own pair here.
 */
#include "app/module/charge/Install.h"

#include "app/helper/links/ShopArgs.h"
#include "app/module/charge/CashMall.h"
#include "app/module/charge/ChargeMainLayer.h"
#include "app/module/charge/FristChargeLayer.h"
#include "app/module/charge/LimitMall.h"
#include "app/module/charge/OneBuyLayer.h"
#include "app/system/Screens.h"

namespace korvane {

void installCharge(Screens& screens) {
    screens.add<ChargeMainLayer, ChargeArgs>();
    screens.add<FristChargeLayer, FirstPayArgs>();
    screens.add<OneBuyLayer, OneBuyArgs>();
    screens.add<LimitMall, LimitMallArgs>();
    screens.add<CashMall, CashMallArgs>();
}

}  // namespace korvane
