/*
 * Adds IndianaScene to the given registry, paired with the IndianaArgs that its constructor takes.
 */
#include "app/module/indiana/Install.h"

#include "app/helper/links/StageArgs.h"
#include "app/module/indiana/IndianaScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installIndiana(Screens& screens) {
    screens.add<IndianaScene, IndianaArgs>();
}

}  // namespace korvane
