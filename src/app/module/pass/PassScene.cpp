#include "app/module/pass/PassScene.h"

#include "app/Ui.h"
#include "app/component/TopBar.h"
#include "app/face/Router.h"
#include "app/global/CommManager.h"
#include "app/global/PassManager.h"
#include "app/helper/links/CityArgs.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/module/pass/PassMain.h"
#include "app/module/pass/PassMemory.h"

namespace korvane {
namespace {

PassKind kindToShow(const PassArgs& args) {
    if (args.stage) return PassManager::passType(csv<EnemyTeamRow>(*args.stage)->type()).value_or(PassKind::Story);
    return args.kind.value_or(state::comm().memory<PassMemory>().last_pass_type);
}

}  // namespace

PassScene::PassScene(PassArgs args) : popup_callback(std::move(args.on_close)) {
    if (!popup_callback) state::pass().setWipeInfo();
    top_bar = add<TopBar>(handler(this, &PassScene::onBack));
    add<PassMain>(kindToShow(args), handler(this, &PassScene::onWipeShow), handler(this, &PassScene::onPassShow),
                  args.stage)
        ->name("pass_main");
}

void PassScene::onEnter() {
    helper::music::playCityMusic();
    PassMain::slideIn(*top_bar, {0, 100});
}

void PassScene::onBack() {
    const auto was = std::exchange(status, Status::List);
    if (const auto front = was == Status::One ? pass_one : was == Status::Wipe ? wipe_layer : nullptr) {
        front->removeFromParent();
    } else if (popup_callback) {
        popup_callback();
        removeFromParent();
    } else {
        Router::enterScene(MainSceneArgs{}, {Transition::Kind::CrossFade});
    }
}

void PassScene::onPassShow(Ref<Node> layer) {
    status = layer ? Status::One : Status::List;
    pass_one = std::move(layer);
    carryBar(pass_one);
}

void PassScene::onWipeShow(Ref<Node> layer) {
    status = Status::Wipe;
    wipe_layer = std::move(layer);
    carryBar(wipe_layer);
}

void PassScene::carryBar(Ref<Node> front) {
    // The pop-up stands over the whole scene, the scene's own bar included, so it carries one of its own.
    if (front) front->add<TopBar>(handler(this, &PassScene::onBack));
}

}  // namespace korvane
