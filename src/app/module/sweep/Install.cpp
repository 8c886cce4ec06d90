#include "app/module/sweep/Install.h"

#include "app/MyApp.h"
#include "app/module/sweep/WipeLayer.h"
#include "app/system/Screens.h"

namespace korvane {

void installSweep(MyApp& application) {
    application.screens().add<WipeLayer, WipeArgs>();
}

}  // namespace korvane
