/*
 * Makes the war tab, its map and its result popup known to the screen registry, and gives the
 * guild activities their way to build the tab.
 */
#include "app/module/league/war/Install.h"

#include "app/helper/links/PushArgs.h"
#include "app/helper/links/SocialArgs.h"
#include "app/module/league/LeagueActivityScene.h"
#include "app/module/league/war/LeagueWar.h"
#include "app/module/league/war/LeagueWarResultLayer.h"
#include "app/module/league/war/LeagueWarScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installLeagueWar(Screens& screens) {
    screens.addWithoutArgs<LeagueWar, LeagueWarArgs>();
    screens.addWithoutArgs<LeagueWarScene, LeagueWarSceneArgs>();
    screens.addWithoutArgs<LeagueWarResultLayer, LeagueWarResultArgs>();
    // The maker builds a new LeagueWar on each call.
    LeagueActivityScene::setTabMaker(LeagueActivityScene::tab_battle, [] { return make<LeagueWar>(); });
}

}  // namespace korvane
