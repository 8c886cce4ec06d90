/*
 * Registers PassScene and PassNeed with the screens, each under its own type of arguments.
 */
#include "app/module/pass/Install.h"

#include "app/module/pass/PassNeed.h"
#include "app/module/pass/PassScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installPass(Screens& screens) {
    screens.add<PassScene, PassArgs>();
    screens.add<PassNeed, PassNeedArgs>();
}

}  // namespace korvane
