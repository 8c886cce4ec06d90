/*
 * Adds the two shop screens to the given set, pairing each with the argument type it takes.
 */
#include "app/module/shop/Install.h"

#include "app/helper/links/ShopArgs.h"
#include "app/module/shop/ShopLayer.h"
#include "app/module/shop/ShopScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installShops(Screens& screens) {
    screens.add<ShopScene, ShopHubArgs>();
    screens.add<ShopLayer, ShopArgs>();
}

}  // namespace korvane
