/*
 * Puts together the map picture, the board and the top bar, in that order.
 */
#include "app/module/rank/RankScene.h"

#include "app/component/TopBar.h"
#include "app/face/Router.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/module/rank/RankLayer.h"

namespace korvane {

RankScene::RankScene(RankArgs args) {
    helper::logic::addMapSprite(this, "hero_bg.jpg", {.full_screen = true});
    add<RankLayer>(args.type);
    // The back target is moved into the handler, since `args` ends with the constructor.
    add<TopBar>(owned(this, [back = std::move(args.back_scene)] {
        Router::enterScene(back, {.kind = Transition::Kind::CrossFade, .seconds = 0.3});
    }));
}

}  // namespace korvane
