/*
 * Puts the tower's main layer for the given hero into the scene, then on entry starts the city
 * music and lays the backdrop picture behind that layer.
 */
#include "app/module/tower/TowerScene.h"

#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/module/tower/TowerMainLayer.h"

namespace korvane {
namespace {

constexpr int kBackdropZ = -10;

}  // namespace

TowerScene::TowerScene(TowerArgs args) {
    name("TowerScene");
    add<TowerMainLayer>(args.hero_id);
}

void TowerScene::onEnter() {
    Layer::onEnter();
    helper::music::playCityMusic();
    helper::logic::addMapSprite(this, "tower_bg.jpg")->zOrder(kBackdropZ);
}

}  // namespace korvane
