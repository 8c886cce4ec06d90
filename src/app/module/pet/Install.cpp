/*
 * Registers the pet screens with `Screens`, each under the argument type that goes with it.
 */
#include "app/module/pet/Install.h"

#include "app/helper/links/ArsenalArgs.h"
#include "app/module/pet/PetBao.h"
#include "app/module/pet/PetBaoEnd.h"
#include "app/module/pet/PetBaoIng.h"
#include "app/module/pet/PetBaoReady.h"
#include "app/module/pet/PetFight.h"
#include "app/module/pet/PetProperty.h"
#include "app/module/pet/PetScene.h"
#include "app/module/pet/PetStepLayer.h"
#include "app/module/pet/PetTalent.h"
#include "app/system/Screens.h"

namespace korvane {

void installPets(Screens& screens) {
    screens.add<PetScene, PetListArgs>();
    screens.add<PetProperty, PetPropertyArgs>();
    // One class serves two argument types, so it needs an entry for each of them.
    screens.add<PetStepLayer, PetQualityArgs>();
    screens.add<PetStepLayer, PetStarArgs>();
    screens.add<PetFight, PetFightArgs>();
    screens.add<PetTalent, PetTalentArgs>();
    // The constructor of `PetBao` takes no parameters, so it is registered through the call for
    // screens that do without their arguments.
    screens.addWithoutArgs<PetBao, PetBaoArgs>();
    screens.add<PetBaoReady, PetBaoReadyArgs>();
    screens.add<PetBaoIng, PetBaoIngArgs>();
    screens.add<PetBaoEnd, PetBaoEndArgs>();
}

}  // namespace korvane
