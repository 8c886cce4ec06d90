/*
 * Registers the hero screens with the screen registry, pairing each screen class with the argument
 * struct it is opened with. A pair has to agree with the screen's constructor, as HeroSkill does
 * with HeroSkillArgs.
 */
#include "app/module/hero/Install.h"

#include "app/helper/links/HeroArgs.h"
#include "app/module/hero/HeroExp.h"
#include "app/module/hero/HeroListLayer.h"
#include "app/module/hero/HeroPropertyLayer.h"
#include "app/module/hero/HeroScene.h"
#include "app/module/hero/HeroSkill.h"
#include "app/module/hero/TeamTitleUp.h"
#include "app/system/Screens.h"

namespace korvane {

void installHeroes(Screens& screens) {
    screens.add<HeroScene, HeroListArgs>();
    screens.add<HeroListLayer, HeroRosterArgs>();
    screens.add<HeroSkill, HeroSkillArgs>();
    screens.add<HeroExp, HeroExpArgs>();
    screens.add<HeroPropertyLayer, HeroPropertyArgs>();
    screens.add<TeamTitleUp, TeamTitleArgs>();
}

}  // namespace korvane
