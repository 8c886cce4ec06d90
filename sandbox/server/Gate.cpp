/*
 * Takes a connection from stranger to listening player, recording its progress in the session. A
 * login passes the sign, account name and token checks in turn, may count down a queue, and is
 * then admitted. An account without a role stops at Verified, from where it may create one. A
 * reconnect skips the queue and the loading stage, and is sent the kept removals before the whole
 * state.
 */
#include "sandbox/server/Gate.h"

#include "app/config/GameConfig.h"
#include "app/net/MsgCenter.h"
#include "sandbox/rules/Roles.h"

namespace sandbox {
namespace {

enum LoginResult { kLoggedIn = 0, kNoRole = 1, kBadSign = 2, kNotVerified = 3, kBadAccount = 5 };

/// Escaped, the longest still makes a file name.
constexpr std::size_t kLongestAccount = 72;
constexpr double kQueueStep = 1;
constexpr std::size_t kRemovalsKept = 32;

LoginResp loginReply(LoginResult result) {
    LoginResp reply;
    reply.set_result(result);
    return reply;
}

// The former login time must move to last_login before the present one overwrites it. A reconnect
// updates only the server id.
void noteLogin(Role& role, const Login& request) {
    auto& player = role.player();
    player.set_server_id(request.server_id());
    if (request.is_reconnect()) return;
    player.set_last_login(player.login_time());
    player.set_login_time(role.world.now());
}

}  // namespace

Gate::Gate(Realm& realm) : realm(realm) {
    realm.on_push.connect(&scope, [this](const std::string& account, const Reply& push) {
        if (push.cmd != ITEM_REMOVE_NOTIFY && push.cmd != MISSION_REMOVE_NOTIFY) return;
        // Oldest first, so a replay keeps the original order; an account's 33rd removal drops its
        // first.
        auto& kept = removals[account];
        kept.push_back(push);
        if (kept.size() > kRemovalsKept) kept.pop_front();
    });
}

std::string Gate::checkRole(const StringMsg& request) {
    const int roles = realm.store.accounts().contains(request.msg()) ? 1 : 0;
    return PROTO<Int32IDValue>(request.level(), roles).SerializeAsString();
}

std::optional<std::string> Gate::logIn(Session& session, const Login& request) {
    const auto& account = request.account();
    // Reset before the checks, so a refused login leaves even a connection that was already logged
    // in as a stranger.
    session.stage = Session::Stage::Stranger;
    session.held_pushes.clear();
    if (request.sign() != loginSign(channelKeys(realm.options.settings), account, request.timestamp())) {
        log::warning("sandbox: a login was turned away, because its sign is wrong");
        return loginReply(kBadSign).SerializeAsString();
    }
    if (account.empty() || account.size() > kLongestAccount || isBot(account)) {
        return loginReply(kBadAccount).SerializeAsString();
    }
    // The sign's key ships with every client, so it proves nothing of the account.
    if (!realm.vouchesFor(account, request.token(), session.stream->onLoopback())) {
        log::warning("sandbox: a login was turned away, because its token is not one given to its account");
        return loginReply(kNotVerified).SerializeAsString();
    }
    // The exchange runs only if a queue is set and this is no reconnect. It marks the connection
    // as it starts to wait, so a further login on it goes straight to admission.
    if (queue_length > 0 && !request.is_reconnect() && !std::exchange(session.has_queued, true)) {
        waitInQueue(session, request, queue_length);
        return std::nullopt;
    }
    return admit(session, request).SerializeAsString();
}

// From place 3, the client is told 3, 2 and 1, a second apart, and is admitted at 0. The lambda
// copies the request, since the caller's may be gone by then, but refers to the session itself.
void Gate::waitInQueue(Session& session, const Login& request, int place) {
    if (place == 0) return session.send({LOGIN_RESP, admit(session, request).SerializeAsString()});
    session.send({LOGIN_QUEUE_NOTIFY, PROTO<Int32Value>(place).SerializeAsString()});
    realm.scheduler.after(&session, kQueueStep, [=, this, &session] { waitInQueue(session, request, place - 1); });
}

LoginResp Gate::admit(Session& session, const Login& request) {
    // Set before the role is looked up, because createPlayer compares its request with this
    // account.
    session.account = request.account();
    session.stage = Session::Stage::Verified;
    if (!realm.store.accounts().contains(session.account)) return loginReply(kNoRole);

    auto reply = loginReply(kLoggedIn);
    realm.transact([&](World& world) {
        auto& role = world.role(session.account);
        catchUp(role);
        noteLogin(role, request);
        *reply.mutable_player() = role.refreshed(role.player());
    });
    reply.set_is_reconnect(request.is_reconnect());
    session.stage = request.is_reconnect() ? Session::Stage::Listening : Session::Stage::Loading;
    // Left to the scheduler, so that the reply returned below can go out ahead of these pushes.
    if (request.is_reconnect()) realm.scheduler.after(&session, 0, [this, &session] { makeUpForLostPushes(session); });
    return reply;
}

void Gate::makeUpForLostPushes(Session& session) {
    // An old removal may take too much, but the whole state follows.
    for (const auto& removal : removals[session.account]) session.send(removal);
    realm.transact([&](World& world) {
        auto& role = world.role(session.account);
        for (const auto& hook : realm.rules.on_change) hook(role, Rules::Since::Ever);
    });
}

std::string Gate::createPlayer(const Session& session, const CreatePlayer& request) {
    require(session.stage != Session::Stage::Stranger && session.account == request.account(),
            ERROR_REQUEST_PARAM_ERROR);
    require(std::ranges::count(GameConfig::THREE_OPENS, request.hero_id()), ERROR_HERO_CONFIG_ERROR);
    realm.transact([&](World& world) { createRole(world, session.account, request.hero_id()); });
    return {};
}

}  // namespace sandbox
