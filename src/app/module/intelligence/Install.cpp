/*
 * Adds IntelligenceScene to the given registry, paired with the IntelligenceArgs that its
 * constructor takes.
 */
#include "app/module/intelligence/Install.h"

#include "app/helper/links/StageArgs.h"
#include "app/module/intelligence/IntelligenceScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installIntelligence(Screens& screens) {
    screens.add<IntelligenceScene, IntelligenceArgs>();
}

}  // namespace korvane
