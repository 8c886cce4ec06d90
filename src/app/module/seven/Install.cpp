/*
 * Registers the seven-day event's scene with the screens under its argument type, SevenArgs.
 */
#include "app/module/seven/Install.h"

#include "app/helper/links/EventArgs.h"
#include "app/module/seven/SevenScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installSeven(Screens& screens) {
    screens.add<SevenScene, SevenArgs>();
}

}  // namespace korvane
