#include "app/module/richman/Install.h"

#include "app/MyApp.h"
#include "app/helper/links/EventArgs.h"
#include "app/module/richman/RichmanScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installRichman(MyApp& application) {
    application.screens().add<RichmanScene, RichmanArgs>();
}

}  // namespace korvane
