#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/net/Packet.h"
#include "app/protobuf/logic/Player.pb.h"
#include "engine/net/Link.h"
#include "sandbox/Faults.h"
#include "sandbox/Options.h"
#include "sandbox/web/WebRequest.h"

namespace sandbox {

class Role;
class Rules;

/// A game server and a web service on loopback, with the controls that tests use. All of its work happens in `poll`.
class Sandbox {
public:
    /// Throws when a port is taken or the tables cannot be read.
    Sandbox(const engine::Clock& clock, Options options);
    ~Sandbox();

    void poll();
    int gamePort() const { return options.game_port; }
    int webPort() const { return options.web_port; }
    /// Such as "http://127.0.0.1:18080".
    std::string webHost() const;

    /// Whether nothing is on its way between the sandbox and these connections, which must be all of its clients'.
    /// A request that is being delayed or ignored is not on its way.
    bool isSettled(const std::vector<engine::Traffic>& clients) const;

    // The state.

    /// The saved player record. Throws when the account has no role.
    LogicMsg_pb::PlayerInfo account(std::string_view name);
    /// How much of a currency or an item the account has.
    std::int64_t amountOwned(std::string_view name, int item_id);
    /// Reads or changes a role as a request would, with its pushes. "sandbox/Feature.h" has the means.
    void edit(std::string_view name, const std::function<void(Role&)>& action);
    /// Makes a new role, as the first-hero choice does.
    void createRole(const std::string& name, int hero_type = 1201);
    /// Makes the role `kLoner`, unless it is there.
    void createLoner();
    Rules& rules();
    /// Sets the server's date; the client's clock stays as it is.
    void setTime(std::int64_t moment);
    void seed(std::uint64_t seed);
    /// Stops and starts again on the same ports, with nothing but what is on disk.
    void restart();

    // The game server.

    /// Sends a packet to every client at once, and changes nothing.
    void push(int cmd, const google::protobuf::MessageLite& body, int error = 0);
    void pushBytes(std::string_view bytes);
    /// `disturb(HERO_LIST, {.delay = 3})`. It replaces an earlier fault of that command.
    void disturb(int cmd, const Fault& fault);
    void dropConnections();
    /// Offline, it drops its connections and refuses new ones.
    void setOnline(bool online);
    /// The players ahead of each new login; one is let in every second.
    void setQueue(int length);
    /// Those received so far, in order; needs `Options::keep_requests`.
    std::vector<korvane::RequestPacket> requests(int cmd = kAnyCommand) const;
    /// How many have been received so far, of every command, without copying them; needs `Options::keep_requests`.
    std::size_t requestCount() const;

    // The web service.

    /// `disturbWeb(kAnyPath, WebFault::down())`, or with a path such as "user/reg".
    void disturbWeb(std::string path, const WebFault& fault);
    void offerUpdate(UpdatePackage package);
    /// As a registration of the account does, which a test may answer itself.
    void issueToken(const std::string& account, const std::string& token);
    void offerNewApp(std::string url);
    void withdrawUpdates();
    std::vector<WebRequest> webRequests(std::string_view path = kAnyPath) const;
    /// The bodies of the token requests that the web service has made of the web payment's merchant.
    std::vector<std::string> merchantRequests() const;
    const Options& givenOptions() const { return options; }

    /// Forgets every fault that has not happened yet, of both servers.
    void calm();

private:
    struct Servers;

    const engine::Clock& clock;
    Options options;
    std::unique_ptr<Servers> servers;
};

}  // namespace sandbox
