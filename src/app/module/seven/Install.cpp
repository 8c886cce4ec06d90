#include "app/module/seven/Install.h"

#include "app/MyApp.h"
#include "app/helper/links/EventArgs.h"
#include "app/module/seven/SevenScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installSeven(MyApp& application) {
    application.screens().add<SevenScene, SevenArgs>();
}

}  // namespace korvane
