#include "app/face/ExitServices.h"

#include "app/config/Lang.h"
#include "app/global/CommManager.h"
#include "app/global/State.h"
#include "app/helper/links/ResultArgs.h"
#include "app/helper/ui/PopHelper.h"
#include "app/system/sdk/SdkHelper.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "native/BattleEngine.h"

namespace korvane {
namespace {

constexpr auto kExitBox = "_exit_query_box_";
constexpr int kExitBoxZ = 99999999;
/// Above what the tutorial lifts out of the scene.
constexpr int kExitButtonGlobalZ = 1000;

/// How far into the box the figure's picture reaches: she leans on its frame and stays clear of the question.
constexpr double kFigureIn = 70;

/// A figure who begs the player to stay leans on the box, which makes room for her.
void dressExitBox(Node& box) {
    const auto panel = box.child("_messagebox.csb_/img_bg");
    const auto figure = panel->add<Sprite>("ui/asset/cry_baby.png");
    figure->pos(kFigureIn - figure->size().width / 2, panel->size().height / 2 + 20);
    panel->parent()->px(panel->parent()->px() + 80);
    for (const auto* button : {"btn_1", "btn_2"}) panel->child(button)->globalZOrder(kExitButtonGlobalZ);
}

}  // namespace

void ExitServices::pauseBattle() {
    const auto scene = director().scene();
    if (!scene || scene->child(ReliveBuyArgs::kScreen)) return;
    if (state::loggedIn() && state::comm().isInBattle()) battleEngine().cpp_PauseLocalBattle();
}

void ExitServices::exitGame() {
    helper::sdk::exitGame();
}

void ExitServices::exitAlert() {
    const auto scene = director().scene();
    if (!scene || scene->child(kExitBox)) return;
    const auto box = helper::pop::alert(LANG("SURE_EXIT_GAME"), {exitGame, LANG("LEAVE_WHATEVER")},
                                        {.title = LANG("CONTINUE_BATTLE")});
    dressExitBox(box->name(kExitBox).zOrder(kExitBoxZ));
}

void ExitServices::addKeyPadEvent(Owner owner) {
    director().input.back_pressed.connect(std::move(owner), [] {
        if (!helper::sdk::addKeyPadEvent()) exitAlert();
    });
}

}  // namespace korvane
