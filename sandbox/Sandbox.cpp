/*
 * Puts the realm, the game server and the web service together and gives tests one handle on them.
 * Both servers work on the same realm, which holds the rules, the store and the random numbers.
 * Reads and changes of roles run as transactions on it, while faults and recorded requests belong
 * to the server concerned. Nothing is served until `poll` is called. A restart replaces all three,
 * so references into them end there.
 */
#include "sandbox/Sandbox.h"

#include "sandbox/Feature.h"
#include "sandbox/server/GameServer.h"
#include "sandbox/web/WebServer.h"

namespace sandbox {

// The order of the members matters: both servers refer to the realm, and the web service needs the
// port that the game server has got. They are destroyed in reverse.
struct Sandbox::Servers {
    Servers(const Clock& clock, const Options& options) : realm(clock, options) {
        // The two standing accounts are made only when the store lacks them, so a restart keeps
        // their progress.
        if (!realm.store.accounts().contains(kVeteran)) transact([](World& world) { createVeteran(world); });
        if (!realm.store.accounts().contains(kCadet)) transact(createCadet);
    }

    /// Outside a request nobody could be told of a refusal, so it counts as a mistake.
    void transact(const std::function<void(World&)>& action) {
        try {
            realm.transact(action);
        } catch (const Refusal& refusal) {
            fail("the sandbox refused with {}", ErrorCode_Name(refusal.error));
        }
    }

    Realm realm;
    GameServer game{realm};
    WebServer web{realm, game.port()};
};

Sandbox::Sandbox(const Clock& clock, Options start_options) : clock(clock), options(std::move(start_options)) {
    restart();
}

// Defined here, where `Servers` is complete, as the `unique_ptr` needs for its deletion.
Sandbox::~Sandbox() = default;

void Sandbox::restart() {
    // The old servers must go before the new ones are built, or their ports would still be taken.
    servers.reset();
    servers = std::make_unique<Servers>(clock, options);
    // Writing the ports back makes them stick: a start with 0 that got 18080 asks for 18080 at the
    // next restart.
    options.game_port = servers->game.port();
    options.web_port = servers->web.port();
    // The address contains the web port, so it can be set only now, and again after each restart.
    servers->realm.web_address = webHost();
}

void Sandbox::poll() {
    // The timers go first, so that new ones count from now, and last, for those that are due at once.
    servers->realm.poll();
    servers->game.poll();
    servers->web.poll();
    servers->realm.poll();
    // Last, so that what the timers and both servers have queued leaves within the same poll.
    servers->game.flush();
}

std::string Sandbox::webHost() const {
    return fmt::format("http://{}:{}", kLoopback, webPort());
}

// Each client must match a view that the game server has of its connections, unless the web
// service is withholding its answer. A view left over belongs to no given client and counts as
// unsettled, which is why the list has to be complete.
bool Sandbox::isSettled(const std::vector<Traffic>& clients) const {
    if (servers->game.hasRequestsWaiting()) return false;
    auto views = servers->game.clientViews();
    for (const auto& client : clients) {
        if (!servers->web.withholds(client) && std::erase(views, client) == 0) return false;
    }
    return views.empty();
}

PlayerInfo Sandbox::account(std::string_view name) {
    PlayerInfo player;
    // Even a mere look runs as a transaction, and the record is copied out for use after it.
    edit(name, [&](Role& role) { player = role.player(); });
    return player;
}

std::int64_t Sandbox::amountOwned(std::string_view name, int item_id) {
    std::int64_t amount = 0;
    // The qualifier is needed, since the member of the same name hides the free function.
    edit(name, [&](Role& role) { amount = sandbox::amountOwned(role, item_id); });
    return amount;
}

void Sandbox::edit(std::string_view name, const std::function<void(Role&)>& action) {
    servers->transact([&](World& world) { action(world.role(name)); });
}

void Sandbox::createRole(const std::string& name, int hero_type) {
    servers->transact([&](World& world) { sandbox::createRole(world, name, hero_type); });
}

void Sandbox::createLoner() {
    servers->transact([](World& world) {
        if (!world.hasRole(kLoner)) createVeteran(world, kLoner);
    });
}

// The reference is good until the next `restart`, which builds a new realm with fresh rules; hooks
// and wrappers added from outside are then gone.
Rules& Sandbox::rules() {
    return servers->realm.rules;
}

void Sandbox::setTime(std::int64_t moment) {
    servers->realm.setTime(moment);
}

// The start options keep their own seed, so a restart does not carry this one over.
void Sandbox::seed(std::uint64_t seed) {
    servers->realm.random = Random(seed);
}

void Sandbox::push(int cmd, const google::protobuf::MessageLite& body, int error) {
    pushBytes(encodeReply({cmd, body.SerializeAsString(), error}));
}

// The bytes go out as they are, without encoding, so a test can also send what is no valid packet.
void Sandbox::pushBytes(std::string_view bytes) {
    servers->game.sendToAll(bytes);
}

void Sandbox::disturb(int cmd, const Fault& fault) {
    servers->game.faults.set(cmd, fault);
}

void Sandbox::dropConnections() {
    servers->game.dropConnections();
}

void Sandbox::setOnline(bool online) {
    servers->game.setOnline(online);
}

void Sandbox::setQueue(int length) {
    servers->game.gate.queue_length = length;
}

// Filters a copy, so the record itself stays whole for later calls.
std::vector<RequestPacket> Sandbox::requests(int cmd) const {
    auto requests = servers->game.requests;
    std::erase_if(requests, [&](const auto& request) { return cmd != kAnyCommand && request.cmd != cmd; });
    return requests;
}

std::size_t Sandbox::requestCount() const {
    return servers->game.requests.size();
}

void Sandbox::disturbWeb(std::string path, const WebFault& fault) {
    servers->web.faults.set(std::move(path), fault);
}

void Sandbox::issueToken(const std::string& account, const std::string& token) {
    servers->realm.issueToken(account, token);
}

void Sandbox::offerUpdate(UpdatePackage package) {
    // Read before the package is moved from. A second package of the same number replaces the
    // first.
    const int number = package.number;
    servers->web.service.packages[number] = std::move(package);
}

void Sandbox::offerNewApp(std::string url) {
    servers->web.service.new_app_url = std::move(url);
}

void Sandbox::withdrawUpdates() {
    servers->web.service.packages.clear();
    servers->web.service.new_app_url.reset();
}

std::vector<WebRequest> Sandbox::webRequests(std::string_view path) const {
    auto requests = servers->web.requests;
    std::erase_if(requests, [&](const auto& request) { return path != kAnyPath && request.path != path; });
    return requests;
}

std::vector<std::string> Sandbox::merchantRequests() const {
    return servers->web.service.merchant_requests;
}

// Clears only the plans; recorded requests, offered updates and the login queue stay.
void Sandbox::calm() {
    servers->game.faults.clear();
    servers->web.faults.clear();
}

}  // namespace sandbox
