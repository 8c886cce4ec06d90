/*
 * Each poll takes the calls that the port has ready, lets the fault plan decide how each goes, and
 * answers it at once, after a delay or not at all. A kept call sits in `withheld`, where
 * `withholds` finds it by client port.
 */
#include "sandbox/web/WebServer.h"

namespace sandbox {
namespace {

constexpr int kInternalError = 500;
constexpr int kBadGateway = 502;

}  // namespace

WebServer::WebServer(Realm& realm, int game_port)
    : service(realm, game_port), realm(realm), web_port(realm.options.web_port) {}

void WebServer::poll() {
    for (auto& call : web_port.takeCalls()) {
        log::debug("sandbox: web request for {}", call.request.path);
        if (realm.options.keep_requests) requests.push_back(call.request);
        const auto fault = faults.take(call.request.path);
        if (!fault.silent && fault.delay <= 0) {
            answer(call, fault);
            continue;
        }
        // List iterators survive other inserts and erases, so the delayed answer can hold `kept`.
        const auto kept = withheld.insert(withheld.end(), std::move(call));
        if (fault.silent) continue;
        realm.scheduler.after(this, fault.delay, [this, kept, fault] {
            answer(*kept, fault);
            withheld.erase(kept);
        });
    }
}

bool WebServer::withholds(const Traffic& client) const {
    return client.remote_port == port() && std::ranges::count(withheld, client.local_port, &WebCall::client_port) > 0;
}

// A fault's own body replaces the service; a lost answer still runs the request, so its effects
// remain.
void WebServer::answer(WebCall& call, const WebFault& fault) {
    if (fault.body) return call.answer.set_value({fault.status, *fault.body, "text/html"});
    WebAnswer result{kInternalError};
    guarded([&] { result = service.answer(call.request); });
    call.answer.set_value(fault.lose_answer ? WebAnswer{kBadGateway} : result);
}

}  // namespace sandbox
