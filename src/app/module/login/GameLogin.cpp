/*
 * Carries one login attempt through a chain of replies: zone status, connection, role check,
 * login, then the session's first requests. A full zone puts a queue between the last steps, and a
 * missing hero the role choice. Server waits are bounded by the patience timer, which stops while
 * the player queues or chooses. Failures end in reset, which clears the attempt away and emits
 * failed; success emits done.
 */
#include "app/module/login/GameLogin.h"

#include "app/Ui.h"
#include "app/config/Config.h"
#include "app/face/Net.h"
#include "app/face/Profile.h"
#include "app/face/Router.h"
#include "app/global/CommManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/PopHelper.h"
#include "app/module/login/LoginQueue.h"
#include "app/module/login/RoleSelect.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/logic/Login.pb.h"
#include "app/session/Session.h"
#include "app/system/sdk/SdkHelper.h"
#include "host/Host.h"
#include "host/VoiceKit.h"

namespace korvane {
namespace {

// The two enums share numbers but not meanings: ServerError is compared with a reply's error,
// LoginResult with the result inside the login reply's body.
enum ServerError { kNotOpen = 1, kBusy = 2 };
enum LoginResult { kLoggedIn = 0, kNoRole = 1, kBadSign = 2, kBadToken = 3 };

// Counted anew from each awaitServer(true), so it bounds a single step and not the whole login.
constexpr double kAnswerSeconds = 15;

}  // namespace

void GameLogin::checkZoneStatus(AccountNames player, LoginZone chosen) {
    names = std::move(player);
    zone = std::move(chosen);
    zones::getZoneStatus(this, names.account, zone.zone_id, handler(this, &GameLogin::onCheckZoneResp));
}

// Going in takes a good reply, an empty remark, an address and a port other than 0; a port that
// doesn't parse becomes 0. A remark stops the login even when the reply itself is good, and is
// shown to the player.
void GameLogin::onCheckZoneResp(const WebReply& reply) {
    const auto record = reply["zone"];
    const auto notice = reply.ok() ? record["remark"].text() : reply.msg();
    const auto ip = record["ip"].text();
    const auto port = parseNumber<std::uint16_t>(record["port"].text()).value_or(0);
    if (reply.ok() && notice.empty() && !ip.empty() && port != 0) {
        // The fresh record replaces the player's choice, so the profile later stores the zone as
        // the server described it now.
        zone = zones::read(record);
        return connect(ip, port);
    }
    reset();
    if (notice.empty()) {
        helper::http::showRefusal(reply);
    } else {
        helper::pop::alert(literal(notice));
    }
}

GameLogin::GameLogin(SdkLoginScene& scene)
    : scene(scene),
      role_check(this, GameCmd_pb::CHECK_HAS_PLAYER, {},
                 {.silent = "the login hears the reply itself, and answers each refusal in its own way"}) {}

// The listeners and the interruption handler go in before the connection opens, so that an early
// reply finds them. stopListening takes them off again.
void GameLogin::connect(const std::string& ip, int port) {
    auto& net = korvane::net();
    net.addListen(GameCmd_pb::CHECK_HAS_PLAYER, this, &GameLogin::onRoleCheckResp);
    net.addListen(GameCmd_pb::LOGIN_QUEUE_NOTIFY, this, &GameLogin::onLoginQueueNotify);
    net.addListen(GameCmd_pb::LOGIN_RESP, this, &GameLogin::onLoginResp);
    session().interrupted.connect(this, [this] { reset(); });
    awaitServer(true);
    net.connect(ip, port, handler(this, &GameLogin::doRoleCheck));
}

void GameLogin::doRoleCheck() {
    role_check.send(PROTO<Base_pb::StringMsg>(names.account, zone.zone_id));
}

void GameLogin::onRoleCheckResp(const Reply& reply) {
    if (reply.error == kNotOpen) return giveUp("SERVER_NOT_OPEN");
    if (reply.error == kBusy) return giveUp("SERVER_BUSY");
    const auto check = RESP<Base_pb::Int32IDValue>(reply);
    if (!check) return reset();
    // The value is merely logged. Whether a hero must be created is decided later by kNoRole in
    // the login reply.
    log::info("Role check: id {}, value {}", check->id(), check->value());
    awaitServer(true);
    net().login(names.account, zone.zone_id, false);
}

void GameLogin::onLoginQueueNotify(const Reply& reply) {
    const auto place = RESP<Base_pb::Int32Value>(reply);
    if (!place) return;
    // The wait in the queue may be long, so the patience timer stops. The place is taken before
    // the layer opens, which lets it show the right number at once; later pushes change
    // queue_place, and the open layer follows it.
    awaitServer(false);
    helper::pop::waiting(false);
    queue_place.take(place->value());
    if (!queue) queue = Router::openPopup<LoginQueue>(queue_place, handler(this, &GameLogin::reset));
}

void GameLogin::onLoginResp(const Reply& reply) {
    // The queue closes on success and refusal alike. Clearing the member first keeps reset from
    // removing the layer a second time.
    if (queue) std::exchange(queue, nullptr)->removeFromParent();
    if (reply.failed()) {
        log::warning("Login error {}: {}", reply.error, LANG(reply.error == kBusy ? "SERVER_BUSY" : "SERVER_NOT_OPEN"));
        return reset();
    }
    profile().setLastAccount(names.original_account);
    profile().addLoginZone(names.account, zone);

    // Should the body not decode, the attempt still comes to an end.
    awaitServer(true);
    const auto answer = RESP<LogicMsg_pb::LoginResp>(reply.body);
    switch (answer.result()) {
        case kLoggedIn: return startSession(answer);
        case kNoRole: return doCreatePlayer();
        case kBadSign:
        case kBadToken: return giveUp("VERIFY_FAIL");
        default: log::warning("The login was refused with result {}", answer.result()); return reset();
    }
}

// Choosing a hero is the player's turn, so no time limit runs; RoleSelect turns it on and off
// through awaiting_server.
void GameLogin::doCreatePlayer() {
    awaitServer(false);
    role_select = Router::openPopup<RoleSelect>(names.account, zone.zone_id);
    role_select->awaiting_server.connect(this, handler(this, &GameLogin::awaitServer));
}

void GameLogin::startSession(const LogicMsg_pb::LoginResp& reply) {
    awaitServer(false);
    // The queue has taken the indicator down.
    helper::pop::waiting();
    session().begin(reply.player());
    // A last login of 0 marks the first one, which logs both events.
    if (reply.player().last_login() == 0) helper::sdk::onLog(kFirstLoginEvent);
    helper::sdk::onLog(kEveryLoginEvent);
    helper::sdk::onLoginResp(scene, reply);
    session().initRequest(handler(this, &GameLogin::onInitRequestDone));
}

void GameLogin::onInitRequestDone() {
    // Comes first because the interrupted handler would otherwise reset the login when the live
    // session is later interrupted. done comes last, when the state its listeners may read is set.
    stopListening();
    const auto account_id = std::to_string(state::player().account_id());
    if (config().platform == Platform::Android && config().game.USE_ANALYTICS) host().analyticsLogin(account_id);
    state::comm().setLogined(true);
    net().is_running = true;
    if (VoiceKit::exists()) voiceKit().SDKRegister_cpLogin(account_id, account_id);
    done.emit();
}

void GameLogin::awaitServer(bool awaited) {
    // Cancelling first means at most one timer runs, and a repeated call starts the 15 seconds
    // over.
    patience.cancel();
    if (awaited) patience = runtime().scheduler.after(this, kAnswerSeconds, [this] { giveUp("NETWORK_ERROR"); });
}

void GameLogin::giveUp(std::string_view text_key) {
    helper::pop::message(LANG(text_key));
    reset();
}

void GameLogin::stopListening() {
    patience.cancel();
    session().interrupted.disconnect(this);
    net().removeListenByObj(this);
}

// The handlers come off before the disconnect, so an interruption it may signal can't lead back
// here. failed is emitted last, once the attempt is cleared away, since its listener lets the
// player start another.
void GameLogin::reset() {
    stopListening();
    net().is_running = false;
    net().disconnect();
    if (queue) queue->removeFromParent();
    if (role_select) role_select->removeFromParent();
    helper::pop::waiting(false);
    failed.emit();
}

}  // namespace korvane
