#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sandbox/Faults.h"
#include "sandbox/server/Gate.h"

namespace sandbox {

/// The game's TCP server: it checks packets, hands requests to the rules, and sends pushes and replies.
class GameServer : public Object {
public:
    explicit GameServer(Realm& realm);

    int port() const { return game_port.number(); }
    void poll();
    /// Writes what is waiting, and forgets the connections that have ended.
    void flush();
    /// For each connection, what its client counts once nothing is on its way.
    std::vector<Traffic> clientViews() const;
    /// Whether requests that have arrived wait for a later turn, though their clients take their answers.
    bool hasRequestsWaiting() const;

    /// To every client at once, whether it listens yet or not.
    void sendToAll(std::string_view bytes);
    void dropConnections() { sessions.clear(); }
    void setOnline(bool online);

    Gate gate;
    FaultPlan<int, Fault> faults;
    std::vector<RequestPacket> requests;

private:
    void readRequests(Session& session);
    void accept(Session& session, const RequestPacket& request);
    void serve(Session& session, const RequestPacket& request, const Fault& fault);
    std::optional<Reply> replyTo(Session& session, const RequestPacket& request, const Fault& fault);
    std::optional<std::string> act(Session& session, const RequestPacket& request);
    void deliver(const std::string& account, const Reply& push);

    Realm& realm;
    ChannelKeys keys;
    GamePort game_port;
    std::vector<std::unique_ptr<Session>> sessions;
};

}  // namespace sandbox
