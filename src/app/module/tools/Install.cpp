#include "app/helper/links/ToolArgs.h"
#include "app/module/tools/GrammarScene.h"
#include "app/module/tools/LangScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installTools(Screens& screens) {
    screens.addWithoutArgs<LangScene, LangArgs>();
    screens.addWithoutArgs<GrammarScene, GrammarArgs>();
}

}  // namespace korvane
