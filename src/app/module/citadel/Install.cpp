/*
 * Registers the module's five screens, each under its own argument type, so that passing
 * CitadelReportArgs to the Router, as FormLayer does, opens ReportLayer without the caller
 * including its class.
 */
#include "app/module/citadel/Install.h"

#include "app/helper/links/CitadelArgs.h"
#include "app/module/citadel/CitadelRanks.h"
#include "app/module/citadel/CitadelScene.h"
#include "app/module/citadel/FactoryLayer.h"
#include "app/module/citadel/FormLayer.h"
#include "app/module/citadel/MarchLayer.h"
#include "app/system/Screens.h"

namespace korvane {

void installCitadel(Screens& screens) {
    screens.add<CitadelScene, CitadelArgs>();
    screens.add<FactoryLayer, CitadelPosArgs>();
    screens.add<FormLayer, CitadelFormArgs>();
    screens.add<MarchLayer, CitadelMarchArgs>();
    screens.add<ReportLayer, CitadelReportArgs>();
}

}  // namespace korvane
