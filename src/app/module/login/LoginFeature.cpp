/*
 * Registers the login, film and exit scenes on the application's screens, pairing each with the
 * argument type that opens it.
 */
#include "app/module/login/LoginFeature.h"

#include "app/MyApp.h"
#include "app/helper/links/LoginArgs.h"
#include "app/scenes/CGScene.h"
#include "app/scenes/ExitScene.h"
#include "app/scenes/LoginScene.h"

namespace korvane {

void installLogin(MyApp& application) {
    application.screens().add<LoginScene, LoginArgs>();
    application.screens().add<CGScene, CGArgs>();
    application.screens().add<ExitScene, ExitArgs>();
}

}  // namespace korvane
