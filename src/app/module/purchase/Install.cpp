/*
 * Pairs each purchase pop-up with the argument type that its constructor takes, in the registry
 * that the caller passes in.
 */
#include "app/module/purchase/Install.h"

#include "app/module/purchase/AddCoin.h"
#include "app/module/purchase/AddEnergy.h"
#include "app/module/purchase/AddHonor.h"
#include "app/system/Screens.h"

namespace korvane {

void installPurchases(Screens& screens) {
    screens.add<AddCoin, AddCoinArgs>();
    screens.add<AddEnergy, AddEnergyArgs>();
    screens.add<AddHonor, AddHonorArgs>();
}

}  // namespace korvane
