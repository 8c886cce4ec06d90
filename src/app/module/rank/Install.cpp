/*
 * Registers RankScene and SingleRankLayer, each with its own argument type, in the registry that
 * the caller passes in.
 */
#include "app/module/rank/Install.h"

#include "app/helper/links/ContestArgs.h"
#include "app/helper/links/SocialArgs.h"
#include "app/module/rank/RankScene.h"
#include "app/module/rank/SingleRankLayer.h"
#include "app/system/Screens.h"

namespace korvane {

void installRank(Screens& screens) {
    screens.add<RankScene, RankArgs>();
    screens.add<SingleRankLayer, SingleRankArgs>();
}

}  // namespace korvane
