#include "app/MyApp.h"
#include "app/helper/links/SocialArgs.h"
#include "app/module/league/boss/LeagueBoss.h"
#include "app/module/league/boss/LeagueBossScene.h"
#include "app/module/league/boss/LeagueHireScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installLeagueBoss(MyApp& application) {
    application.screens().add<LeagueBossScene, LeagueBossArgs>();
    application.screens().add<LeagueHireScene, LeagueHireArgs>();
    application.screens().add<LeagueBoss, LeagueBossTabArgs>();
}

}  // namespace korvane
