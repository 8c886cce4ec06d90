/*
 * Runs the client without a kit: the login scene's own account panel stands in for a sign-in page,
 * and sharing goes straight to the reward. The same adapter can run on Android, so the channel
 * lookup and the exit check the platform before they use the Java bridge.
 */
#include "app/system/sdk/DesktopAdapter.h"

#include "app/face/Request.h"
#include "app/face/StartServices.h"
#include "app/global/State.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/system/sdk/SdkInterface.h"
#include "app/system/sdk/bridge/CallJavaHelper.h"
#include "engine/scene/Director.h"

namespace korvane {
namespace {

bool onAndroid() {
    return host().device().platform == Platform::Android;
}

}  // namespace

void DesktopAdapter::setSdkPlatform() {
    StartServices::startLogo();
}

std::string DesktopAdapter::getMainChannel() {
    return onAndroid() ? helper::CallJavaHelper::getMainChannel() : SdkAdapter::getMainChannel();
}

void DesktopAdapter::login(SdkLoginScene* scene) {
    // Before the first login there is no session to end, so the player is asked for an account instead.
    if (!scene && !state::loggedIn()) scene = helper::sdkInterface::shared().selo_login_scene.get();
    // With a scene the player types an account. Without one, a running session is ended through
    // `switchAccount`, which does nothing when nobody is logged in.
    if (scene) {
        scene->showPanel("panel_account");
    } else {
        switchAccount();
    }
}

void DesktopAdapter::sdkLoginBack(const std::string& answer) {
    helper::sdkInterface::continueLogin(answer);
}

void DesktopAdapter::switchAccount() {
    if (state::loggedIn()) helper::sdkInterface::shared().toggle_account.emit();
}

void DesktopAdapter::share(ShareType type) {
    // An open share box claims the reward itself; otherwise the request goes to the server
    // directly, with the share type as its id.
    if (const auto box = helper::sdkInterface::shared().selo_share_box) return box->claimReward();
    tell(GameCmd_pb::SHARE_REWARD_GET, PROTO<Base_pb::Int32ID>(static_cast<int>(type)));
}

void DesktopAdapter::onEnterForeground() {
    // Acts just on the switches that are off, silencing what may have started again; nothing is
    // restarted here.
    if (!helper::music::state().MUSIC_ON) helper::music::stopMusic();
    if (!helper::music::state().SOUND_ON) helper::music::stopAllSounds();
}

void DesktopAdapter::exitGame() {
    if (onAndroid()) helper::CallJavaHelper::KillProcessOrExit();
    director().end(Director::Ending::Quit);
}

}  // namespace korvane
