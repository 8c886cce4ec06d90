/*
 * Puts a background, a top bar and the board into one scene and decides where Back leads. The
 * board reports its card pick through the callback given at construction, and the scene answers by
 * hiding or showing the board.
 */
#include "app/module/richman/RichmanScene.h"

#include "app/component/TopBar.h"
#include "app/face/Router.h"
#include "app/helper/links/CityArgs.h"
#include "app/helper/links/HeroArgs.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/module/richman/RichmanLayer.h"

namespace korvane {
namespace {

constexpr int kBarZ = 1000;
constexpr double kFade = 0.3;

}  // namespace

RichmanScene::RichmanScene(RichmanArgs given) : args(std::move(given)) {
    name("RichmanScene");
    helper::logic::addMapSprite(this, "richman_bg.jpg");
    add<TopBar>(handler(this, &RichmanScene::onBack), TopBar::Fields{TopBar::Field::Diamond})->zOrder(kBarZ);
    board = add<RichmanLayer>(owned(this, [this](bool open) { open ? onCardShow() : onCardClose(); }));
}

void RichmanScene::onCardShow() {
    // The cards and their rules take the board's place, whose grids would peek out between them.
    board->hide();
}

void RichmanScene::onCardClose() {
    board->show();
}

void RichmanScene::onBack() {
    const Transition fade{Transition::Kind::CrossFade, kFade};
    // An id given with the arguments returns to that hero's sheet; an id of 0 leads to the main
    // scene.
    if (args.hero_id) {
        Router::enterScene(HeroSheetArgs{args.hero_id}, fade);
        return;
    }
    Router::enterScene(MainSceneArgs{}, fade);
}

}  // namespace korvane
