#include "app/helper/links/HeroArgs.h"
#include "app/module/medal/NewMetalScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installMedals(Screens& screens) {
    screens.add<NewMetalScene, MedalArgs>();
}

}  // namespace korvane
