#include "app/module/bag/Install.h"

#include "app/MyApp.h"
#include "app/helper/links/ItemArgs.h"
#include "app/module/bag/BagChose.h"
#include "app/module/bag/BagScene.h"
#include "app/module/bag/ItemDetail.h"
#include "app/system/Screens.h"

namespace korvane {

void installBag(MyApp& application) {
    application.screens().add<BagScene, BagArgs>();
    application.screens().add<BagChose, BagChoseArgs>();
    application.screens().add<ItemDetail, BagDetailArgs>();
}

}  // namespace korvane
