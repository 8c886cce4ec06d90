/*
 * Puts the map and the top bar into one layer and decides what the bar's back button does.
 * `PassMain` reports layers that open or close over the map through two handlers, and `status`
 * keeps the latest report. Back leaves only in `List`, through the caller's callback or to the
 * main scene.
 */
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
    // A given stage outranks `kind`, which outranks the remembered type; a stage whose type has no
    // kind counts as Story.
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
    // What stands in front closes by its own bar's back.
    if (status != Status::List) return;
    if (popup_callback) {
        // The callback is a member, so it runs before the scene removes itself.
        popup_callback();
        removeFromParent();
    } else {
        Router::enterScene(MainSceneArgs{}, {Transition::Kind::CrossFade});
    }
}

void PassScene::onPassShow(Ref<Node> layer) {
    status = layer ? Status::One : Status::List;
}

void PassScene::onWipeShow(Ref<Node> layer) {
    status = layer ? Status::Wipe : Status::List;
}

}  // namespace korvane
