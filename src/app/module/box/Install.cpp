/*
 * Registers the two box screens, pairing each with the type of the arguments it is built from.
 */
#include "app/module/box/Install.h"

#include "app/helper/links/ShopArgs.h"
#include "app/module/box/MilitaryBoxScene.h"
#include "app/module/box/SpecailBoxScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installBoxes(Screens& screens) {
    screens.add<MilitaryBoxScene, MilitaryBoxArgs>();
    screens.add<SpecailBoxScene, TimeBoxArgs>();
}

}  // namespace korvane
