/*
 * Registers the ticket scene, with its argument type, among the screens that are passed in.
 */
#include "app/module/lottery/Install.h"

#include "app/helper/links/ShopArgs.h"
#include "app/module/lottery/TicketScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installLottery(Screens& screens) {
    screens.addWithoutArgs<TicketScene, TicketArgs>();
}

}  // namespace korvane
