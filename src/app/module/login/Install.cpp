/*
 * Registers the login, film and exit scenes with their argument types; LoginScene, whose
 * constructor takes no arguments, goes through addWithoutArgs.
 */
#include "app/module/login/Install.h"

#include "app/helper/links/LoginArgs.h"
#include "app/module/login/CGScene.h"
#include "app/module/login/ExitScene.h"
#include "app/module/login/LoginScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installLogin(Screens& screens) {
    screens.addWithoutArgs<LoginScene, LoginArgs>();
    screens.add<CGScene, CGArgs>();
    screens.add<ExitScene, ExitArgs>();
}

}  // namespace korvane
