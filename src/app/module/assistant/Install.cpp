#include "app/module/assistant/Install.h"

#include "app/MyApp.h"
#include "app/helper/links/CityArgs.h"
#include "app/module/assistant/AssistantLayer.h"
#include "app/module/assistant/PromoteLayer.h"

namespace korvane {

void installAssistant(MyApp& application) {
    application.screens().add<AssistantLayer, AssistantArgs>();
    application.screens().add<PromoteLayer, PromoteArgs>();
}

}  // namespace korvane
