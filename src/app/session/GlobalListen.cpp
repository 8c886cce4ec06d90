/*
 * Keeps the held server time moving between the server's own answers. Starting registers the reply
 * listeners and a one-second timer; each tick adds the elapsed seconds, and after a set number of
 * ticks it also sends a heartbeat and asks for the real time, whose answer overwrites the local
 * count. A login reply marks the player as logged in, stores the player's record and asks for
 * fresh lists. Stopping cancels the timers and removes the listeners registered for this object.
 */
#include "app/session/GlobalListen.h"

#include <cmath>

#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/face/Net.h"
#include "app/face/Request.h"
#include "app/global/CommManager.h"
#include "app/global/GlobalObj.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/PopHelper.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/logic/Login.pb.h"
#include "app/session/NetStatus.h"
#include "app/session/pushes/Pushes.h"
#include "app/system/ServerTime.h"
#include "app/system/sdk/SdkHelper.h"
#include "engine/base/Runtime.h"

namespace korvane {

using namespace GameCmd_pb;

void GlobalListen::startListen() {
    listening = true;
    auto& net = korvane::net();
    net.setGlobalListen(this, &GlobalListen::globalListen);
    net.addListen(GET_SERVER_TIME, this, &GlobalListen::serverTimeResp);
    net.addListen(LOGIN_RESP, this, &GlobalListen::onLoginResp);
    for (const auto listenTo : {pushes::player, pushes::belongings, pushes::news, pushes::battles}) listenTo({this});

    // Both counters restart here, so the first tick adds only the time since this start and not
    // the span in which nothing was listening.
    server_time_count = 0;
    counted_until = runtime().clock.monotonic();
    runtime().scheduler.every(this, 1, [this] { getServerTime(); });
    net.heartBeat(true);
    askServerTime();
    if (config().platform != Platform::Ios) runtime().scheduler.every(this, 1, [this] { order_timer.emit(); });
}

void GlobalListen::stopListen() {
    listening = false;
    runtime().scheduler.cancelAll(this);
    net().setGlobalListen();
    net().removeListenByObj(this);
}

void GlobalListen::globalListen(const Reply& reply) {
    if (reply.failed() && !state::comm().isInBattle()) pushes::offerWaysToGet(reply);
}

void GlobalListen::getServerTime() {
    auto& comm = state::comm();
    // By the seconds that the clock has seen, not by the ticks: a slow frame holds back the game's time, but not the
    // server's, whose fees and countdowns the screens work out from this.
    const auto passed = std::llround(runtime().clock.monotonic() - counted_until);
    // Moves on by the rounded seconds, not up to the present, so the remainder carries over. If
    // 1.6 s have passed, 2 are counted and this mark stands 0.4 s ahead; a tick 1 s later then
    // sees 0.6 and counts 1.
    counted_until += static_cast<double>(passed);
    comm.updateServerTime(comm.serverTime() + passed);
    if (++server_time_count < GameConfig::HEARTBEAT_INTERVAL) return;
    server_time_count = 0;

    auto& net = korvane::net();
    net.heartBeat();
    // The status pop-up has left with its scene, and nobody else would repeat a re-login that failed.
    if (net.is_running && net.isConnected() && !comm.isLogined() && !NetStatus::isShown())
        NetStatus::show(NetState::Login);
    askServerTime();
}

void GlobalListen::askServerTime() const {
    server_time::ask();
}

void GlobalListen::serverTimeResp(const Reply& reply) {
    net().heartBeat(true);
    // A reply that yields no time is dropped quietly, and the local count goes on until the next
    // answer.
    if (const auto time = RESP<Base_pb::Int32IDValue>(reply, OnError::Ignore)) {
        state::comm().updateServerTime(time->value());
    }
}

void GlobalListen::onLoginResp(const Reply& reply) {
    if (reply.failed()) return;
    state::comm().setLogined(true);
    const auto login = RESP<LogicMsg_pb::LoginResp>(reply.body);
    // A nonzero result ends here: the player's record stays as it was, none of the requests below
    // are sent, and the alert is given the account switch as its action.
    if (login.result() != 0) {
        helper::pop::alert(LANG("LOGIN_RESULT_ERROR", {{"code", login.result()}}), {helper::sdk::switchAccount});
        return;
    }
    state::player().setPlayerInfo(login.player());
    for (const int cmd : std::initializer_list<int>{PASS_ENEMY_TEAM_LIST, HERO_LIST, CLIENT_LOGIN_OK}) tell(cmd);
    log::info("Client login ok sent!");
}

GlobalListen& state::global_listen() {
    return global().global_listen();
}

}  // namespace korvane
