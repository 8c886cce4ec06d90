#include "app/module/shop/Install.h"

#include "app/MyApp.h"
#include "app/helper/links/ShopArgs.h"
#include "app/module/shop/ShopLayer.h"
#include "app/module/shop/ShopScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installShops(MyApp& application) {
    application.screens().add<ShopScene, ShopHubArgs>();
    application.screens().add<ShopLayer, ShopArgs>();
}

}  // namespace korvane
