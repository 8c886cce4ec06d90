#include "app/module/Features.h"

#include "app/system/ChannelDisplay.h"
#include "app/system/ErrorReports.h"
#include "app/system/session/Session.h"

namespace korvane {

void installFeatures(MyApp& application) {
    // One line to a feature.
    installChannelDisplay(application);
    installSession(application);
    installErrorReports(application);
}

}  // namespace korvane
