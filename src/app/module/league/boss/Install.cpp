/*
 * Registers the boss scene, the hire scene and the boss tab with their argument types, and gives
 * the activities scene a maker that builds a new tab at each call.
 */
#include "app/helper/links/SocialArgs.h"
#include "app/module/league/LeagueActivityScene.h"
#include "app/module/league/boss/LeagueBoss.h"
#include "app/module/league/boss/LeagueBossScene.h"
#include "app/module/league/boss/LeagueHireScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installLeagueBoss(Screens& screens) {
    screens.add<LeagueBossScene, LeagueBossArgs>();
    screens.add<LeagueHireScene, LeagueHireArgs>();
    screens.add<LeagueBoss, LeagueBossTabArgs>();
    LeagueActivityScene::setTabMaker(LeagueActivityScene::tab_boss, [] { return make<LeagueBoss>(); });
}

}  // namespace korvane
