#include "app/module/charge/Install.h"

#include "app/MyApp.h"
#include "app/helper/links/ShopArgs.h"
#include "app/module/charge/ChargeMainLayer.h"
#include "app/module/charge/FristChargeLayer.h"
#include "app/module/charge/OneBuyLayer.h"
#include "app/system/Screens.h"

namespace korvane {

void installCharge(MyApp& application) {
    application.screens().add<ChargeMainLayer, ChargeArgs>();
    application.screens().add<FristChargeLayer, FirstPayArgs>();
    application.screens().add<OneBuyLayer, OneBuyArgs>();
}

}  // namespace korvane
