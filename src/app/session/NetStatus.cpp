/*
 * Shows the state of the connection over the running scene and repeats the login until the server
 * accepts it. Setting the login state sends a login and starts a wait: silence leads to a
 * reconnect, a refusal is shown briefly before another attempt, and success removes the pop-up.
 * The pop-up is found by its name in the running scene, so no pointer to it is kept and it goes
 * when its scene does.
 */
#include "app/session/NetStatus.h"

#include "app/config/Lang.h"
#include "app/face/ExitServices.h"
#include "app/face/Layouts.h"
#include "app/face/Net.h"
#include "app/face/Router.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/PopHelper.h"
#include "app/net/MsgCenter.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/GameError.pb.h"
#include "app/session/Session.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr auto kName = "_net_status_node_";
constexpr int kZ = 9999999;
// Links the wait for a login reply to the call that stops it.
constexpr int kWaitTag = 12345;
/// Seconds for which a re-login may go unanswered, and for which its refusal is shown.
constexpr double kLoginWait = 3;
constexpr double kRefusalPause = 0.5;
constexpr double kSweepSeconds = 1.5;

// Looks only in the running scene; a pop-up left in another scene does not count as shown.
Ref<NetStatus> shown() {
    const auto scene = director().scene();
    return scene ? scene->child<NetStatus>(kName) : nullptr;
}

}  // namespace

NetStatus::NetStatus() : main_node(Layouts::loadJson(*this, "NetStatus.csb")) {
    main_node->child("img_sweep")->run(act::forever(act::rotateBy(kSweepSeconds, 360)));
}

void NetStatus::show(std::optional<NetState> status) {
    if (!director().scene()) return;
    if (!status) return director().scene()->removeChild(kName);
    if (!shown()) {
        // Done only when the pop-up is first made, so later changes of state do not pause the
        // battle again. The scene is then asked for anew, not held across the pause.
        ExitServices::pauseBattle();
        if (const auto scene = director().scene()) scene->addChild(make<NetStatus>()->name(kName).zOrder(kZ));
    }
    shown()->setStatus(*status);
}

bool NetStatus::isShown() {
    return static_cast<bool>(shown());
}

void NetStatus::onEnter() {
    log::info("NetStatus:onEnter ...");
    // The waiting sign is closed by force, as this pop-up now takes its place over the scene.
    helper::pop::waiting(false, {.force = true});
    net().addListen(GameCmd_pb::LOGIN_RESP, this, &NetStatus::onLoginResp);
}

void NetStatus::onExit() {
    log::info("NetStatus:onExit ...");
}

void NetStatus::setStatus(NetState status) {
    log::info("NetStatus:setStatus {}", status == NetState::Login    ? "login"
                                        : status == NetState::Closed ? "closed"
                                                                     : "failure");
    switch (status) {
        case NetState::Login: return logInAgain();
        case NetState::Closed: return setString("NET_RECONNECT");
        case NetState::Failure: return setString("NET_FAILURE");
    }
}

void NetStatus::setString(std::string_view text_key) {
    main_node->child<Text>("label")->text(LANG(text_key));
}

void NetStatus::logInAgain() {
    setString("NET_LOGIN");
    // The pop-up of a scene that is fading out can outlast an account switch.
    if (!session().isLive()) return;
    net().login(state::player().account(), state::player().server_id(), true);
    // The session is checked again when the wait ends, because the account may have been left in
    // those 3 seconds. The function captures nothing, so it does not depend on the pop-up's
    // members.
    const auto start_over = [] {
        if (session().isLive()) net().reconnect();
    };
    perform(start_over, kLoginWait, {.tag = kWaitTag});
}

void NetStatus::onLoginResp(const Reply& reply) {
    // Any reply ends the wait, a refusal included; otherwise the reconnect would cut into the
    // retry set below.
    stop(kWaitTag);
    if (!reply.failed()) return removeFromParent();
    setString(reply.error == GameError_pb::ERROR_TOO_MANY_PLAYERS ? "SERVER_BUSY" : "SERVER_NOT_OPEN");
    // Goes back through the login state, which sends the login and starts a new wait. A server
    // that keeps refusing is thus asked again half a second after each refusal.
    perform([this] { setStatus(NetState::Login); }, kRefusalPause);
}

}  // namespace korvane
