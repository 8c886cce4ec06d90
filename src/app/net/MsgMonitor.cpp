/*
 * Repeats monitored requests until a reply under their command arrives. `addCmd` stores the body
 * and starts listening, `tick` ages each request once a second, and `onCmdResp` drops it with its
 * listener. A login reply restarts the ages and sends everything again.
 */
#include "app/net/MsgMonitor.h"

#include "app/net/MsgCenter.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/base/Runtime.h"

namespace korvane {
namespace {

// Ages in ticks: the indicator goes up at 3, the connection is renewed at 10, and if no login
// reply has reset the age, the request is sent again at 12, 14 and so on.
constexpr int kWaitingAt = 3;
constexpr int kReconnectAt = 10;
constexpr int kResendEvery = 2;

}  // namespace

MsgMonitor::MsgMonitor(MsgCenter& channel) : net(channel) {
    runtime().scheduler.every(this, 1, [this] { tick(); });
    net->addListen(GameCmd_pb::LOGIN_RESP, this, &MsgMonitor::onLoginResp);
}

void MsgMonitor::addCmd(int cmd, const std::string& body) {
    if (cmd_map.emplace(cmd, Request{body}).second) net->addListen(cmd, this, &MsgMonitor::onCmdResp);
}

void MsgMonitor::tick() {
    // Time spent offline or logged out does not age a request.
    if (!net || !net->isConnected() || !isLogined()) return;
    for (auto& [cmd, request] : cmd_map) {
        const int count = ++request.count;
        if (count == kWaitingAt) setWaiting(cmd, true);
        if (count == kReconnectAt) {
            log::warning("Message monitor timeout({}), force disconnect...", cmd);
            // Leaves the loop at once, so one tick asks for at most one reconnect; requests later
            // in the map do not age in this tick.
            return net->reconnect();
        }
        if (count > kReconnectAt && count % kResendEvery == 0) net->send({}, cmd, request.body);
    }
}

void MsgMonitor::onCmdResp(const Reply& reply) {
    // A server that has refused the login turns the request away unread, which is no answer to it.
    if (reply.failed() && !isLogined()) return;
    // While logged in, an error is an answer too and ends the repeating.
    cmd_map.erase(reply.cmd);
    net->removeListen(reply.cmd, this);
    setWaiting(reply.cmd, false);
}

void MsgMonitor::onLoginResp(const Reply&) {
    for (auto& [cmd, request] : cmd_map) {
        request.count = 0;
        net->send({}, cmd, request.body);
    }
}

bool MsgMonitor::isLogined() const {
    // Without the hook the player counts as not logged in, and `tick` does nothing.
    return net->hooks.is_logined && net->hooks.is_logined();
}

void MsgMonitor::setWaiting(int cmd, bool waiting) const {
    if (net->hooks.set_waiting) net->hooks.set_waiting(fmt::format("msg_monitor_{}", cmd), waiting);
}

}  // namespace korvane
