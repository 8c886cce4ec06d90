#include "app/module/rank/Install.h"

#include "app/MyApp.h"
#include "app/helper/links/ContestArgs.h"
#include "app/module/rank/RankScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installRank(MyApp& application) {
    application.screens().add<RankScene, RankArgs>();
}

}  // namespace korvane
