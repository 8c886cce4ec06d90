/*
 * Registers the five tool scenes, pairing each with the argument type that stands for it; a
 * further tool needs its own line here. TestScene goes with NetTestArgs, unlike its neighbours,
 * whose names match.
 */
#include "app/helper/links/ToolArgs.h"
#include "app/module/tools/CtrlTestScene.h"
#include "app/module/tools/GrammarScene.h"
#include "app/module/tools/LangScene.h"
#include "app/module/tools/TestScene.h"
#include "app/module/tools/ToolScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installTools(Screens& screens) {
    screens.addWithoutArgs<LangScene, LangArgs>();
    screens.addWithoutArgs<GrammarScene, GrammarArgs>();
    screens.addWithoutArgs<ToolScene, ToolArgs>();
    screens.addWithoutArgs<CtrlTestScene, CtrlTestArgs>();
    screens.addWithoutArgs<TestScene, NetTestArgs>();
}

}  // namespace korvane
