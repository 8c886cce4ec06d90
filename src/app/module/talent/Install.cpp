/*
 * Registers the three talent scenes with the screens, each paired with the type of the arguments
 * that it is opened with.
 */
#include "app/helper/links/HeroArgs.h"
#include "app/module/talent/TalentBoxScene.h"
#include "app/module/talent/TalentScene.h"
#include "app/module/talent/TalentShopScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installTalents(Screens& screens) {
    screens.add<TalentScene, TalentArgs>();
    screens.add<TalentBoxScene, TalentBoxArgs>();
    screens.add<TalentShopScene, TalentShopArgs>();
}

}  // namespace korvane
