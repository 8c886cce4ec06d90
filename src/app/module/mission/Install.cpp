#include "app/module/mission/Install.h"

#include "app/MyApp.h"
#include "app/module/mission/MissionScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installMissions(MyApp& application) {
    application.screens().add<MissionScene, MissionArgs>();
}

}  // namespace korvane
