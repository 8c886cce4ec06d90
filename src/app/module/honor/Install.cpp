/*
 * Adds four screens to the registry it is given, each as a pair of a screen class and the argument
 * type that goes with it; the function keeps no state of its own.
 */
#include "app/module/honor/Install.h"

#include "app/helper/links/ContestArgs.h"
#include "app/helper/links/HonorArgs.h"
#include "app/module/honor/HonorBattleRank.h"
#include "app/module/honor/HonorBattleScene.h"
#include "app/module/honor/HonorBattleScore.h"
#include "app/module/honor/HonorBattleWeek.h"
#include "app/system/Screens.h"

namespace korvane {

void installHonor(Screens& screens) {
    screens.add<HonorBattleScene, HonorBattleArgs>();
    screens.add<HonorBattleScore, HonorScoreArgs>();
    screens.add<HonorBattleRank, HonorRankArgs>();
    screens.add<HonorBattleWeek, HonorWeekArgs>();
}

}  // namespace korvane
