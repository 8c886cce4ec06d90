/*
 * Puts the ladder's main layer over a full-screen background and starts the city music each time
 * the scene is entered.
 */
#include "app/module/sport/SportScene.h"

#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/module/sport/SportMainLayer.h"

namespace korvane {

SportScene::SportScene(SportArgs) {
    helper::logic::addMapSprite(this, "sport_bg.jpg", {.full_screen = true});
    add<SportMainLayer>();
}

void SportScene::onEnter() {
    Layer::onEnter();
    helper::music::playCityMusic();
}

}  // namespace korvane
