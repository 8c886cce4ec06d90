#include "app/module/Features.h"

#include "app/system/ChannelDisplay.h"

namespace korvane {

void installFeatures(MyApp& application) {
    // One line to a feature.
    installChannelDisplay(application);
}

}  // namespace korvane
