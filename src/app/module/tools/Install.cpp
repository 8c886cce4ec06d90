#include "app/MyApp.h"
#include "app/helper/links/ToolArgs.h"
#include "app/module/tools/GrammarScene.h"
#include "app/module/tools/LangScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installTools(MyApp& application) {
    application.screens().addWithoutArgs<LangScene, LangArgs>();
    application.screens().addWithoutArgs<GrammarScene, GrammarArgs>();
}

}  // namespace korvane
