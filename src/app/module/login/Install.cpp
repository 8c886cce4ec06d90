#include "app/module/login/Install.h"

#include "app/MyApp.h"
#include "app/helper/links/LoginArgs.h"
#include "app/module/login/CGScene.h"
#include "app/module/login/ExitScene.h"
#include "app/module/login/LoginScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installLogin(MyApp& application) {
    application.screens().addWithoutArgs<LoginScene, LoginArgs>();
    application.screens().add<CGScene, CGArgs>();
    application.screens().add<ExitScene, ExitArgs>();
}

}  // namespace korvane
