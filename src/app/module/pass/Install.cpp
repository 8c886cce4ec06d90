#include "app/module/pass/Install.h"

#include "app/MyApp.h"
#include "app/module/pass/PassNeed.h"
#include "app/module/pass/PassScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installPass(MyApp& application) {
    application.screens().add<PassScene, PassArgs>();
    application.screens().add<PassNeed, PassNeedArgs>();
}

}  // namespace korvane
