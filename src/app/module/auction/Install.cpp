#include "app/module/auction/Install.h"

#include "app/MyApp.h"
#include "app/helper/links/AuctionArgs.h"
#include "app/module/auction/AuctionScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installAuction(MyApp& application) {
    application.screens().add<AuctionScene, AuctionArgs>();
}

}  // namespace korvane
