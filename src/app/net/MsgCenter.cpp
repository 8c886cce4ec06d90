/*
 * Carries commands between the game and its server over one TCP socket: write numbers, encodes and
 * sends requests, while onReceive gathers bytes, cuts them into packets and hands these to the
 * listeners. msg_control books requests going out and replies coming in, and a check each second
 * turns late ones into the waiting indicator. Half-read bytes, booked requests and an awaited
 * login belong to one connection, so onStatus clears them when the next one stands. The layers
 * above are reached through hooks, each tested before its call.
 */
#include "app/net/MsgCenter.h"

#include "app/config/Settings.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/logic/Login.pb.h"
#include "engine/base/Runtime.h"

namespace korvane {
namespace {

constexpr int kPartnerId = 1;
constexpr const char* kProtocolVersion = "3.0";
constexpr double kThrottlePeriod = 1;

}  // namespace

ChannelKeys channelKeys(const Settings& settings) {
    return {settings.body_seed, settings.header_seed, settings.login_key, settings.login_salt};
}

MsgCenter::MsgCenter(ChannelKeys keys) : keys(std::move(keys)), socket({.name = "KorvaneTcp"}) {
    socket.on_status.connect(this, [this](TcpStatus status) { onStatus(status); });
    socket.on_data.connect(this, [this](std::string_view bytes) { onReceive(bytes); });
    runtime().scheduler.every(this, kThrottlePeriod, [this] { checkLateReplies(); });
}

void MsgCenter::connect(std::string host, int port, std::function<void()> callback) {
    // An empty host or a port of 0 stands for the last one used; reconnect relies on this and
    // passes neither.
    if (host.empty()) host = last_ip;
    if (port == 0) port = last_port;
    if (host.empty() || port == 0) return log::warning("No ip or port: {} {}", host, port);
    init();
    socket.connect(host, port);
    // Must follow init, which empties on_connected. The host is moved into last_ip only after the
    // socket has used it.
    on_connected = std::move(callback);
    last_ip = std::move(host);
    last_port = port;
}

void MsgCenter::init() {
    disconnect();
    send_sequence = 0;
    on_connected = {};
    buf.clear();
}

void MsgCenter::disconnect() {
    socket.disconnect();
}

void MsgCenter::reconnect() {
    disconnect();
    connect();
}

void MsgCenter::login(std::string_view account, int zone_id, bool is_reconnect) {
    // Milliseconds, though in whole seconds. The same value goes into the sign and the request,
    // since the sign is made over it.
    const auto timestamp = runtime().clock.wallSeconds() * 1000;
    LogicMsg_pb::Login request;
    request.set_account(std::string(account));
    request.set_partner_id(kPartnerId);
    request.set_server_id(zone_id);
    request.set_sign(loginSign(keys, account, timestamp));
    request.set_timestamp(timestamp);
    request.set_token(login_token);
    request.set_version(kProtocolVersion);
    request.set_is_reconnect(is_reconnect);
    write(GameCmd_pb::LOGIN, request.SerializeAsString(), {});
    // While the flag is down checkLateReplies stays idle, so the login itself never raises the
    // waiting indicator.
    if (hooks.clear_logined) hooks.clear_logined();
}

bool MsgCenter::send(SendKey, int cmd, const google::protobuf::MessageLite& body, SendOptions options) {
    return write(cmd, body.SerializeAsString(), options);
}

bool MsgCenter::send(SendKey, int cmd, std::string body, SendOptions options) {
    return write(cmd, std::move(body), options);
}

bool MsgCenter::write(int cmd, std::string body, SendOptions options) {
    // Comes before the connection test, so a request made offline still reaches the monitor, and
    // before the body is moved away below.
    if (options.monitor && hooks.monitor) hooks.monitor(cmd, body);
    // The connection is tested first, so that a request which can't go out is never booked. When
    // checkIn refuses, nothing is sent and no sequence number is used up.
    if (!isConnected() || !msg_control.checkIn(cmd)) return false;
    socket.send(encodeRequest({cmd, std::move(body), static_cast<int>(++send_sequence)}, keys));
    if (cmd == GameCmd_pb::LOGIN) login_awaited = true;
    return true;
}

void MsgCenter::heartBeat(bool ok) {
    const auto now = runtime().clock.wallSeconds();
    if (ok) {
        heartbeat.last_at = now;
    } else if (is_running && isConnected() && heartbeat.last_at > 0 &&
               heartbeat.last_at + GameConfig::HEARTBEAT_TIME < now) {
        log::warning("Heartbeat timeout, force disconnect...");
        reconnect();
    }
}

void MsgCenter::reset() {
    listen_manager.reset();
    if (hooks.renew_monitor) hooks.renew_monitor();
    msg_control.clear();
}

void MsgCenter::addListen(int cmd, Owner owner, Listener::Function function) {
    listen_manager.addListen(cmd, {std::move(owner), std::move(function)});
}

void MsgCenter::onStatus(TcpStatus status) {
    log::info("--- socket status: {}", nameOf(status));
    switch (status) {
        case TcpStatus::Connected:
            ++connections;
            login_awaited = false;
            // Half a packet of the last connection would corrupt the new stream.
            buf.clear();
            // A request that the lost connection never answered must not block the re-login.
            msg_control.clear();
            // The callback is taken out before it runs, so it serves one connection only; a later
            // connection without a callback of its own shows the login status instead.
            guarded([&] { on_connected ? std::exchange(on_connected, {})() : showStatus(NetState::Login); });
            // Cleared once more, so that requests sent from the callback, such as a login, don't
            // stay booked.
            msg_control.clear();
            break;
        case TcpStatus::Closed:
            // Otherwise the time spent offline would count as silence on the next connection.
            heartbeat.last_at = 0;
            login_awaited = false;
            if (is_running) showStatus(NetState::Closed);
            break;
        case TcpStatus::ConnectFailure:
            if (is_running) showStatus(NetState::Failure);
            break;
        case TcpStatus::Close: break;
    }
}

void MsgCenter::showStatus(NetState state) const {
    if (hooks.show_status) hooks.show_status(state);
}

void MsgCenter::onReceive(std::string_view bytes) {
    buf.append(bytes);
    Reply reply;
    // One chunk may hold several packets or part of one; what is left stays in buf for the next
    // chunk. A listener that connects anew empties buf through init, which ends the loop.
    while (!buf.empty() && parsePacket(reply)) {
        log::debug("--- receive message: cmd={} len={} error_code={}", reply.cmd, reply.body.size(), reply.error);
        msg_control.checkOut(reply.cmd);
        // The first login reply uses up the flag, so a second one for the same request is ignored.
        // The flag is left alone for other commands, and the reply has already been checked out.
        if (reply.cmd == GameCmd_pb::LOGIN_RESP && !std::exchange(login_awaited, false)) {
            log::warning("--- a login reply that no login asked for is ignored");
            continue;
        }
        listen_manager.trigger(reply);
    }
}

bool MsgCenter::parsePacket(Reply& reply) {
    // A short header or body is ordinary and waits for more bytes. The cases that break have lost
    // the packet boundaries, so no later packet could be found either.
    switch (buf.read(reply)) {
        case PacketStatus::Complete: return true;
        case PacketStatus::ShortHeader: log::debug("--- head length no enough!!!"); return false;
        case PacketStatus::ShortBody: log::debug("--- body length no enough!!!"); return false;
        case PacketStatus::BadLength: log::warning("--- body length invalidate!!! {}", buf.claimedLength()); break;
        default: log::warning("--- command invalidate!!!"); break;
    }
    // The stream cannot be trusted any more; the socket's retry brings a fresh one.
    socket.drop();
    return false;
}

void MsgCenter::checkLateReplies() {
    if (!isConnected() || !hooks.is_logined || !hooks.is_logined()) return;
    const bool late = msg_control.checkLate();
    // Told at every check and not only on a change, so the indicator goes away by itself once the
    // late reply has come.
    if (hooks.set_waiting) hooks.set_waiting("msg_control", late);
}

}  // namespace korvane
