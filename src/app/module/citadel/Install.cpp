#include "app/module/citadel/Install.h"

#include "app/helper/links/CitadelArgs.h"
#include "app/module/citadel/CitadelScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installCitadel(Screens& screens) {
    screens.add<CitadelScene, CitadelArgs>();
}

}  // namespace korvane
