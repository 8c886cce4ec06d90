#include "app/module/login/ExitScene.h"

#include "app/MyApp.h"
#include "app/helper/ui/PopHelper.h"

namespace korvane {

void ExitScene::onEnter() {
    helper::pop::alert(msg, {[] { app().exitGame(); }});
}

}  // namespace korvane
