/*
 * Registers LeaguePlayScene to be opened by LeaguePlayArgs, without passing them on, as its
 * constructor takes none.
 */
#include "app/module/league/play/Install.h"

#include "app/helper/links/SocialArgs.h"
#include "app/module/league/play/LeaguePlayScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installLeaguePlay(Screens& screens) {
    screens.addWithoutArgs<LeaguePlayScene, LeaguePlayArgs>();
}

}  // namespace korvane
