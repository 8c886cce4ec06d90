#include "app/module/gift/Install.h"

#include "app/MyApp.h"
#include "app/helper/links/GiftArgs.h"
#include "app/module/gift/GiftScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installGifts(MyApp& application) {
    application.screens().add<GiftScene, GiftArgs>();
}

}  // namespace korvane
