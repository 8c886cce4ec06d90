/*
 * Registers the sport module's screens, pairing each screen class with the argument type it is
 * opened with, as HonorBattleTeam is with HonorBattleTeamArgs. A new screen of this module needs a
 * line of its own in installSport before it can be found through Screens.
 */
#include "app/module/sport/Install.h"

#include "app/helper/links/ContestArgs.h"
#include "app/helper/links/SportArgs.h"
#include "app/module/sport/HonorBattleTeam.h"
#include "app/module/sport/SportChooseLayer.h"
#include "app/module/sport/SportProtect.h"
#include "app/module/sport/SportProtectNew.h"
#include "app/module/sport/SportRankRewardLayer.h"
#include "app/module/sport/SportRuleLayer.h"
#include "app/module/sport/SportScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installSport(Screens& screens) {
    screens.add<SportChooseLayer, SportChooseArgs>();
    screens.add<SportScene, SportArgs>();
    screens.add<SportProtect, SportProtectArgs>();
    screens.add<SportProtectNew, SportProtectNewArgs>();
    screens.add<SportRuleLayer, SportRuleArgs>();
    screens.add<SportRankRewardLayer, SportRankRewardArgs>();
    screens.add<HonorBattleTeam, HonorBattleTeamArgs>();
}

}  // namespace korvane
