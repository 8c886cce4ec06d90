/*
 * Adds backdrop, carousel and top bar in that order, and hands the bar a callback, owned by this
 * layer, that cross-fades to the main scene.
 */
#include "app/module/pet/PetScene.h"

#include "app/component/TopBar.h"
#include "app/face/Router.h"
#include "app/helper/links/CityArgs.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/module/pet/PetList.h"

namespace korvane {
namespace {

constexpr double kFade = 0.5;

}  // namespace

PetScene::PetScene(PetListArgs) {
    helper::logic::addMapSprite(this, "arena_full.jpg", {.full_screen = true});
    add<PetList>();
    add<TopBar>(owned(this, [] { Router::enterScene(MainSceneArgs{}, {Transition::Kind::CrossFade, kFade}); }));
}

}  // namespace korvane
