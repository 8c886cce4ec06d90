/*
 * Registers the gift scene among the screens, with GiftArgs as its arguments.
 */
#include "app/module/gift/Install.h"

#include "app/helper/links/GiftArgs.h"
#include "app/module/gift/GiftScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installGifts(Screens& screens) {
    screens.add<GiftScene, GiftArgs>();
}

}  // namespace korvane
