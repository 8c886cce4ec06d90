/*
 * Ties the arena's screens to the argument types they are opened with, in one function. The type
 * given here is the one the screen's constructor takes, so a change to either has to be made in
 * both.
 */
#include "app/module/arena/Install.h"

#include "app/helper/links/ContestArgs.h"
#include "app/helper/links/PushArgs.h"
#include "app/helper/links/TournamentArgs.h"
#include "app/module/arena/ArenaQuiz.h"
#include "app/module/arena/ArenaRank.h"
#include "app/module/arena/ArenaScene.h"
#include "app/module/arena/ArenaSelect.h"
#include "app/module/arena/BattleBeginLayer.h"
#include "app/system/Screens.h"

namespace korvane {

void installArena(Screens& screens) {
    screens.add<ArenaScene, TournamentArgs>();
    screens.add<ArenaSelect, ArenaSelectArgs>();
    screens.add<ArenaQuiz, ArenaQuizArgs>();
    screens.add<ArenaRank, ArenaRankArgs>();
    screens.add<BattleBeginLayer, BattleBeginArgs>();
}

}  // namespace korvane
