/*
 * Registers both assistant screens under argument types that only tell them apart, since neither
 * constructor takes any arguments.
 */
#include "app/module/assistant/Install.h"

#include "app/helper/links/AssistantArgs.h"
#include "app/module/assistant/AssistantLayer.h"
#include "app/module/assistant/PromoteLayer.h"
#include "app/system/Screens.h"

namespace korvane {

void installAssistant(Screens& screens) {
    screens.addWithoutArgs<AssistantLayer, AssistantArgs>();
    screens.addWithoutArgs<PromoteLayer, PromoteArgs>();
}

}  // namespace korvane
