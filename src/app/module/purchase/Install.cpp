#include "app/module/purchase/Install.h"

#include "app/MyApp.h"
#include "app/module/purchase/AddCoin.h"
#include "app/module/purchase/AddEnergy.h"
#include "app/module/purchase/AddHonor.h"
#include "app/system/Screens.h"

namespace korvane {

void installPurchases(MyApp& application) {
    application.screens().add<AddCoin, AddCoinArgs>();
    application.screens().add<AddEnergy, AddEnergyArgs>();
    application.screens().add<AddHonor, AddHonorArgs>();
}

}  // namespace korvane
