/*
 * Registers AuctionScene with the screens, paired with the AuctionArgs that its constructor takes.
 */
#include "app/module/auction/Install.h"

#include "app/helper/links/AuctionArgs.h"
#include "app/module/auction/AuctionScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installAuction(Screens& screens) {
    screens.add<AuctionScene, AuctionArgs>();
}

}  // namespace korvane
