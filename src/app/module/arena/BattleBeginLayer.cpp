/*
 * Runs the countdown prompt over a battle, which ends either with the player fighting it on this
 * client or with a message that leaves it to the server. The buttons and the ticking clock all
 * lead to onPlay or onAuto. Those two share one flag, so the first to arrive decides and later
 * ones do nothing. The scene to return to also marks a citadel battle, which gets its own texts
 * and its own message.
 */
#include "app/module/arena/BattleBeginLayer.h"

#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/net/MsgCenter.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/action/Actions.h"
#include "engine/widget/Button.h"
#include "engine/widget/Text.h"
#include "native/BattleEngine.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;

constexpr auto kCitadel = "CitadelScene";

}  // namespace

BattleBeginLayer::BattleBeginLayer(BattleBeginArgs given) : args(std::move(given)) {
    root = Layouts::loadJson(*this, "BattleBeginLayer.csb");
    root->child<Widget>("bg/btn_play")->onTouch(ClickServices::commClickHandler(this, [this](Ref<Widget>) {
        onPlay();
    }));
    root->child<Widget>("bg/btn_auto")->onTouch(ClickServices::commClickHandler(this, [this](Ref<Widget>) {
        onAuto();
    }));
}

bool BattleBeginLayer::isCitadel() const {
    return args.return_scene == kCitadel;
}

void BattleBeginLayer::onEnter() {
    PopupLayer::onEnter();
    time = kSeconds;
    // The delay comes before the call, so the first tick falls one second in: it shows 10, the
    // tenth shows 1, brings the count to 0 and hands over to onAuto.
    run(act::forever(act::sequence({act::delay(1), act::call([this] { update(); })})));
    helper::component::addAnimation(root->child("bg/btn_play"), "middle_btn_light");
    if (isCitadel()) {
        root->child<Text>("bg/Text_1_Copy")->setRich(LANG("CITADEL_FIGHT_TEXT"));
        root->child<Button>("bg/btn_play")->title(LANG("CITADEL_FIGHT_PLAY"));
        root->child<Button>("bg/btn_auto")->title(LANG("CITADEL_FIGHT_AUTO"));
    }
}

void BattleBeginLayer::update() {
    if (done) return;
    root->child<Text>("bg/time")->text(std::to_string(time));
    if (--time <= 0) onAuto();
}

void BattleBeginLayer::onPlay() {
    // The exchange sets the flag and reads its old value in one step, so a second call leaves
    // before it can start anything.
    if (std::exchange(done, true)) return;
    battleEngine().cpp_StartRemoteBattle(args.body, args.return_scene);
    removeFromParent();
}

void BattleBeginLayer::onAuto() {
    if (std::exchange(done, true)) return;
    tell(isCitadel() ? BATTLE_CLIENT_LOAD_OK_RA : BATTLE_CLIENT_LOAD_OK);
    removeFromParent();
}

}  // namespace korvane
