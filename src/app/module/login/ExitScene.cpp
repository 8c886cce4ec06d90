#include "app/module/login/ExitScene.h"

#include "app/helper/ui/PopHelper.h"
#include "app/system/ExitServices.h"

namespace korvane {

void ExitScene::onEnter() {
    helper::pop::alert(msg, {[] { ExitServices::exitGame(); }});
}

}  // namespace korvane
