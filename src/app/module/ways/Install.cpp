#include "app/module/ways/Install.h"

#include "app/MyApp.h"
#include "app/module/ways/AccGet.h"
#include "app/module/ways/GetResourcseWays.h"
#include "app/system/Screens.h"

namespace korvane {

void installWays(MyApp& application) {
    application.screens().add<GetResourcseWays, ResourceWaysArgs>();
    application.screens().add<AccGet, AccGetArgs>();
}

}  // namespace korvane
