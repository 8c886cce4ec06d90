/*
 * Registers the bag's three screens, pairing each with the type of the arguments that ask for it.
 */
#include "app/module/bag/Install.h"

#include "app/helper/links/ItemArgs.h"
#include "app/module/bag/BagChose.h"
#include "app/module/bag/BagScene.h"
#include "app/module/bag/ItemDetail.h"
#include "app/system/Screens.h"

namespace korvane {

void installBag(Screens& screens) {
    screens.add<BagScene, BagArgs>();
    screens.add<BagChose, BagChoseArgs>();
    screens.add<ItemDetail, BagDetailArgs>();
}

}  // namespace korvane
