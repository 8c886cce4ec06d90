#include "app/module/league/Install.h"

#include "app/MyApp.h"
#include "app/helper/links/SocialArgs.h"
#include "app/module/league/LeagueActivityScene.h"
#include "app/module/league/LeagueScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installLeague(MyApp& application) {
    application.screens().add<LeagueScene, LeagueArgs>();
    application.screens().add<LeagueActivityScene, LeagueActivityArgs>();
}

}  // namespace korvane
