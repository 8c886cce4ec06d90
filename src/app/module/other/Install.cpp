/*
 * Registers OtherScene with the screens, to be created from OtherArgs.
 */
#include "app/helper/links/OtherArgs.h"
#include "app/module/other/OtherScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installOther(Screens& screens) {
    screens.add<OtherScene, OtherArgs>();
}

}  // namespace korvane
