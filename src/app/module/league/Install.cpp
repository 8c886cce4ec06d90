/*
 * Pairs the guild hub and the activity screen with the argument types that Router::enterScene is
 * given to open them.
 */
#include "app/module/league/Install.h"

#include "app/helper/links/SocialArgs.h"
#include "app/module/league/LeagueActivityScene.h"
#include "app/module/league/LeagueScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installLeague(Screens& screens) {
    screens.add<LeagueScene, LeagueArgs>();
    screens.add<LeagueActivityScene, LeagueActivityArgs>();
}

}  // namespace korvane
