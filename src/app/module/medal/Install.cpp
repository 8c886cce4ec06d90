/*
 * Registers the two medal screens, the new one under MedalArgs and the other, built without
 * arguments, under TimedMedalArgs.
 */
#include "app/helper/links/AuctionArgs.h"
#include "app/helper/links/HeroArgs.h"
#include "app/module/medal/MedalScene.h"
#include "app/module/medal/NewMetalScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installMedals(Screens& screens) {
    screens.add<NewMetalScene, MedalArgs>();
    screens.addWithoutArgs<MedalScene, TimedMedalArgs>();
}

}  // namespace korvane
