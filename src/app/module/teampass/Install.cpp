/*
 * Registers the co-op scene under its arguments type, so that TeamPassArgs leads to TeamPassScene.
 */
#include "app/module/teampass/Install.h"

#include "app/helper/links/StageArgs.h"
#include "app/module/teampass/TeamPassScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installTeamPass(Screens& screens) {
    screens.add<TeamPassScene, TeamPassArgs>();
}

}  // namespace korvane
