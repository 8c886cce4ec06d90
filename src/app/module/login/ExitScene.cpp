/*
 * Shows its message in an alert on entry, with ExitServices::exitGame as the button's action.
 */
#include "app/module/login/ExitScene.h"

#include "app/face/ExitServices.h"
#include "app/helper/ui/PopHelper.h"

namespace korvane {

void ExitScene::onEnter() {
    helper::pop::alert(msg, {ExitServices::exitGame});
}

}  // namespace korvane
