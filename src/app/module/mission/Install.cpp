/*
 * Ties MissionScene to MissionArgs, the argument type that opens it.
 */
#include "app/module/mission/Install.h"

#include "app/module/mission/MissionScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installMissions(Screens& screens) {
    screens.add<MissionScene, MissionArgs>();
}

}  // namespace korvane
