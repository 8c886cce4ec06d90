#include "app/MyApp.h"
#include "app/helper/links/HeroArgs.h"
#include "app/module/talent/TalentBoxScene.h"
#include "app/module/talent/TalentScene.h"
#include "app/module/talent/TalentShopScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installTalents(MyApp& application) {
    application.screens().add<TalentScene, TalentArgs>();
    application.screens().add<TalentBoxScene, TalentBoxArgs>();
    application.screens().add<TalentShopScene, TalentShopArgs>();
}

}  // namespace korvane
