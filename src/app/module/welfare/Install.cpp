/*
 * Registers the welfare scene with the screen table, with WelfareArgs as its arguments.
 */
#include "app/module/welfare/Install.h"

#include "app/helper/links/EventArgs.h"
#include "app/module/welfare/WelfareScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installWelfare(Screens& screens) {
    screens.add<WelfareScene, WelfareArgs>();
}

}  // namespace korvane
