#include "sandbox/server/GameServer.h"

#include <algorithm>

#include "app/net/MsgCenter.h"
#include "sandbox/rules/Roles.h"

namespace sandbox {
namespace {

/// A field that claims more bytes than follow: no message decodes from it.
constexpr auto kUndecodableBody = "\x0a\x7f?";
/// The requests of one connection that are served in a turn, so that a client that sends many holds up no other.
constexpr int kRequestsPerTurn = 16;
/// What is read of a connection in a turn, at most.
constexpr std::size_t kReadPerTurn = 64 * 1024;
/// Past so many bytes of answers that its client has not taken, a connection's requests wait until it takes them.
constexpr std::size_t kMostUntaken = 1024 * 1024;
/// Past so many, a client that takes nothing is dropped, since the pushes for it would pile up without end.
constexpr std::size_t kMostUnsent = 16 * 1024 * 1024;
/// A connection that has not sent a login by then ends, as a web request does at its deadline.
constexpr double kLoginDeadline = 15;

std::string nameOf(int cmd) {
    return GameCmd_IsValid(cmd) ? GameCmd_Name(cmd) : std::to_string(cmd);
}

/// Empty for a packet that is whole, or may yet be.
std::string_view flawOf(PacketStatus status) {
    switch (status) {
        case PacketStatus::BadLength: return "its length is out of bounds";
        case PacketStatus::BadCommand: return "its command is out of bounds";
        case PacketStatus::BadHeaderChecksum: return "its header checksum is wrong";
        case PacketStatus::BadBodyChecksum: return "its body checksum is wrong";
        default: return {};
    }
}

/// A client that reconnects by itself counts on, so a connection may begin with any number from 1.
bool isInSequence(Session& session, int sequence) {
    const auto last = std::exchange(session.sequence, sequence);
    return last ? sequence == std::int64_t{*last} + 1 : sequence >= 1;
}

}  // namespace

GameServer::GameServer(Realm& realm)
    : gate(realm), realm(realm), keys(channelKeys(realm.options.settings)), game_port(realm.options.game_port) {
    realm.on_push.connect(this, [this](const std::string& account, const Reply& push) { deliver(account, push); });
}

void GameServer::poll() {
    while (auto stream = game_port.accept()) {
        auto& session = *sessions.emplace_back(std::make_unique<Session>(std::move(stream)));
        realm.scheduler.after(&session, kLoginDeadline, [&session] {
            if (session.stage != Session::Stage::Stranger || session.has_queued) return;
            log::warning("sandbox: a connection ends, because it has not logged in within {} seconds", kLoginDeadline);
            session.stream->drop();
        });
    }
    for (const auto& session : sessions) guarded([&] { readRequests(*session); });
}

void GameServer::flush() {
    for (const auto& session : sessions) {
        auto& stream = *session->stream;
        stream.flush();
        if (stream.unsent.size() <= kMostUnsent) continue;
        log::warning("sandbox: a connection ends, because its client has not taken {} bytes", stream.unsent.size());
        stream.drop();
    }
    std::erase_if(sessions, [](const auto& session) { return session->stream->ended(); });
}

bool GameServer::hasRequestsWaiting() const {
    return std::ranges::any_of(sessions, [](const auto& session) {
        return session->backlog && session->stream->unsent.size() <= kMostUntaken && !session->stream->ended();
    });
}

std::vector<Traffic> GameServer::clientViews() const {
    std::vector<Traffic> views;
    for (const auto& session : sessions) views.push_back(session->stream->clientView());
    return views;
}

void GameServer::sendToAll(std::string_view bytes) {
    for (const auto& session : sessions) session->stream->unsent += bytes;
}

void GameServer::setOnline(bool online) {
    game_port.setOpen(online);
    if (!online) dropConnections();
}

void GameServer::readRequests(Session& session) {
    auto& stream = *session.stream;
    // What has arrived is served first, so that what one connection holds unread stays small.
    if (!session.backlog) session.reader.append(stream.read(kReadPerTurn));
    session.backlog = false;
    for (int served = 0; !stream.closing; ++served) {
        if (served == kRequestsPerTurn || stream.unsent.size() > kMostUntaken) {
            session.backlog = true;
            return;
        }
        RequestPacket request;
        const auto status = session.reader.read(request, keys);
        auto flaw = flawOf(status);
        if (status == PacketStatus::Complete && !isInSequence(session, request.sequence))
            flaw = "its sequence is wrong";
        if (!flaw.empty()) {
            log::warning("sandbox: a packet ends its connection, because {}", flaw);
            session.stream->closing = true;
        } else if (status == PacketStatus::Complete) {
            accept(session, request);
        } else {
            return;
        }
    }
}

void GameServer::accept(Session& session, const RequestPacket& request) {
    log::debug("sandbox: {} with {} bytes", nameOf(request.cmd), request.body.size());
    if (realm.options.keep_requests) requests.push_back(request);
    const auto fault = faults.take(request.cmd);
    if (fault.silent) return;
    if (fault.delay <= 0) return serve(session, request, fault);
    realm.scheduler.after(&session, fault.delay, [=, this, &session] { serve(session, request, fault); });
}

void GameServer::serve(Session& session, const RequestPacket& request, const Fault& fault) {
    auto& stream = *session.stream;
    const auto answer_start = stream.unsent.size();
    if (auto reply = replyTo(session, request, fault)) {
        if (fault.garble == Garble::Header) reply->cmd = kHighestCommand + 1;
        if (fault.garble == Garble::Body) reply->body = kUndecodableBody;
        // The pushes are whole packets by now, so the reply can be moved in front of them.
        const auto pushes_end = stream.unsent.size();
        session.send(*reply);
        if (fault.unpushed) {
            const auto pushes = stream.unsent.begin() + static_cast<std::ptrdiff_t>(answer_start);
            stream.unsent.erase(pushes, pushes + static_cast<std::ptrdiff_t>(pushes_end - answer_start));
        } else if (fault.reply_first) {
            const auto answer = stream.unsent.begin() + static_cast<std::ptrdiff_t>(answer_start);
            std::rotate(answer, answer + static_cast<std::ptrdiff_t>(pushes_end - answer_start), stream.unsent.end());
        }
    }
    if (fault.split > 0) stream.piece = fault.split;
    if (fault.drop_after) {
        stream.unsent.resize(std::min(stream.unsent.size(), answer_start + *fault.drop_after));
        stream.closing = true;
    }
}

std::optional<Reply> GameServer::replyTo(Session& session, const RequestPacket& request, const Fault& fault) {
    const int cmd = replyCommand(request.cmd);
    Refusal refusal{ERROR_LOGIC, errorText(ERROR_LOGIC)};
    try {
        if (fault.refuse != 0) refuse(fault.refuse, {}, fault.detail);
        auto body = act(session, request);
        return body ? std::optional(Reply{cmd, std::move(*body)}) : std::nullopt;
    } catch (const Refusal& thrown) {
        refusal = thrown;
    } catch (...) {
        reportCurrentException();
    }
    return Reply{cmd, PROTO<StringMsg>(realm.say(refusal.words), refusal.detail).SerializeAsString(), refusal.error};
}

std::optional<std::string> GameServer::act(Session& session, const RequestPacket& request) {
    switch (request.cmd) {
        case CHECK_HAS_PLAYER: return gate.checkRole(Rules::decode<StringMsg>(request.body));
        case LOGIN: return gate.logIn(session, Rules::decode<Login>(request.body));
        case CREATE_PLAYER: return gate.createPlayer(session, Rules::decode<CreatePlayer>(request.body));
    }
    if (!session.loggedIn()) refuse(ERROR_PLAYER_NOT_EXIST, Words{"请先登录", "Log in first"});
    // The client sends the first of these as soon as it has its lists and listens to pushes.
    if (request.cmd == GET_SERVER_TIME || request.cmd == CLIENT_LOGIN_OK) {
        session.stage = Session::Stage::Listening;
        for (const auto& push : std::exchange(session.held_pushes, {})) session.send(push);
    }

    const auto* handler = realm.rules.find(request.cmd);
    if (!handler) {
        const auto name = nameOf(request.cmd);
        log::warning("sandbox: no feature knows the command {}", name);
        refuse(ERROR_LOGIC, Words{"沙盒服务器不支持 " + name, "The sandbox does not know " + name});
    }
    std::optional<std::string> body;
    realm.transact([&](World& world) {
        auto& role = world.role(session.account);
        catchUp(role);
        body = (*handler)(role, request.body);
        if (body && body->size() > kLongestBody) fail("the reply to {} is too long for a packet", nameOf(request.cmd));
    });
    return body;
}

void GameServer::deliver(const std::string& account, const Reply& push) {
    for (const auto& session : sessions) {
        if (session->account != account) continue;
        if (session->stage == Session::Stage::Listening) session->send(push);
        if (session->stage == Session::Stage::Loading) session->held_pushes.push_back(push);
    }
}

}  // namespace sandbox
