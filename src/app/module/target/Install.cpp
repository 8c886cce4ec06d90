/*
 * Registers the target card under its arguments type, so that TargetArgs leads to TargetLayer.
 */
#include "app/module/target/Install.h"

#include "app/helper/links/TargetArgs.h"
#include "app/module/target/TargetLayer.h"
#include "app/system/Screens.h"

namespace korvane {

void installTarget(Screens& screens) {
    screens.add<TargetLayer, TargetArgs>();
}

}  // namespace korvane
